/*
 * Keeps the one installed watch in an atomic pointer; a new install replaces it without deleting
 * it.
 */
#include "gfx/text/drawn_text_watch.h"

#include <atomic>

namespace vostrel {

namespace {

std::atomic<DrawnTextWatch*> installedWatch{nullptr};

}  // namespace

void installDrawnTextWatch(DrawnTextWatch* watch) { installedWatch.store(watch); }

DrawnTextWatch* drawnTextWatch() { return installedWatch.load(); }

}  // namespace vostrel
