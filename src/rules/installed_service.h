#pragma once

namespace vostrel {

// Where a rule reaches a later part of the program (screens, panels, the
// computer opponent) through a narrow interface: the part installs its own
// implementation when it starts; until then, and in tests and headless runs,
// the headless one answers.
template <typename Services, typename Headless>
class InstalledService {
public:
  Services& get() { return installed_ != nullptr ? *installed_ : headless_; }
  // Null puts the headless implementation back.
  void install(Services* services) { installed_ = services; }

private:
  Headless headless_;
  Services* installed_ = nullptr;
};

// The one slot of a kind of service in the process.
template <typename Services, typename Headless>
InstalledService<Services, Headless>& installedService() {
  static InstalledService<Services, Headless> service;
  return service;
}

}  // namespace vostrel
