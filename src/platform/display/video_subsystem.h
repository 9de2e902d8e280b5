#pragma once

namespace vostrel::platform {

// Holds SDL's video subsystem for as long as the object lives. SDL counts the
// holders, so windows and desktop queries can each hold it independently.
// Not running when it reaches no display: SDL's drivers that draw into
// memory count only when the environment (SDL_VIDEODRIVER) names them.
class VideoSubsystem {
public:
  VideoSubsystem();
  ~VideoSubsystem();
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;

  bool isRunning() const { return running_; }

private:
  bool running_ = false;
};

}  // namespace vostrel::platform
