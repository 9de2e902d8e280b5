#pragma once

namespace vostrel {

// The country's air-interdiction radius for the weather its side plays in:
// the current turn's entry when its side moves first, else the next turn's.
// Good air gives the good-weather radius, anything else the bad one; an entry
// past the weather table counts as bad air. 0 for a country byte that names none.
int countryValueForWeather(int country);

}  // namespace vostrel
