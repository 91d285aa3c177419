// A pointer device for a Wayland compositor that has none (a headless one): it plugs a virtual
// pointer into the compositor's first seat and keeps it plugged in until it is stopped, so that
// the compositor's own cursor commands reach the windows under the cursor. It prints "ready" once
// the compositor has the device.
#include <wayland-client.h>

#include <cstdio>
#include <cstring>

namespace {

// The two interfaces of the compositor's virtual pointer protocol, as far as they are used here:
// the manager's first request makes a pointer on a seat. The pointer's own requests are never
// sent; the compositor moves and presses it.
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr};
const wl_message kPointerRequests[] = {{"motion", "uff", kNoTypes}};
const wl_interface kVirtualPointer = {"zwlr_virtual_pointer_v1", 1, 1,
                                      kPointerRequests,          0, nullptr};
const wl_interface* kCreateTypesWithPointer[] = {&wl_seat_interface, &kVirtualPointer};
const wl_message kManagerRequests[] = {{"create_virtual_pointer", "?on", kCreateTypesWithPointer},
                                       {"destroy", "", kNoTypes}};
const wl_interface kVirtualPointerManager = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, kManagerRequests, 0, nullptr};

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, "wl_seat") == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, kVirtualPointerManager.name) == 0) {
        globals->manager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kVirtualPointerManager, 1));
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.manager == nullptr) {
        std::fprintf(stderr, "the compositor offers no seat or no virtual pointer\n");
        return 1;
    }
    wl_proxy* pointer =
        wl_proxy_marshal_constructor(globals.manager, 0, &kVirtualPointer, globals.seat, nullptr);
    if (pointer == nullptr || wl_display_roundtrip(display) < 0) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
