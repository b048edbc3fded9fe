/*
 * Chooses the bridge anew on each call, so a reference kept from Current does not follow a later
 * SetCurrent.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/platform/DesktopAndroidBridge.h"

namespace Engine {
namespace {

AndroidBridge* installed = nullptr;

}  // namespace

AndroidBridge& AndroidBridge::Current() {
    static DesktopAndroidBridge standIn;
    return installed ? *installed : standIn;
}

void AndroidBridge::SetCurrent(AndroidBridge* bridge) { installed = bridge; }

}  // namespace Engine
