#include "clipboard/wayland_data_device.h"

#include <fcntl.h>
#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "primary-selection-unstable-v1-client-protocol.h"

namespace clipboard {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long the compositor may take to tell of its globals when the devices are made.
constexpr auto kLongestStart = 1000ms;
// The newest version of the data device whose events are handled here.
constexpr std::uint32_t kDataDeviceVersion = 3;

// One offer's proxy, of either protocol, and what it told of itself.
struct HeldOffer {
  wl_proxy* proxy = nullptr;
  bool primary = false;
  WaylandOffer offer;

  HeldOffer(wl_proxy* proxy, bool primary, std::uint64_t id)
      : proxy(proxy), primary(primary), offer{id, {}} {}
  HeldOffer(const HeldOffer&) = delete;
  HeldOffer& operator=(const HeldOffer&) = delete;
  HeldOffer(HeldOffer&&) = delete;
  HeldOffer& operator=(HeldOffer&&) = delete;
  ~HeldOffer() {
    if (primary) {
      zwp_primary_selection_offer_v1_destroy(
          reinterpret_cast<zwp_primary_selection_offer_v1*>(proxy));
    } else {
      wl_data_offer_destroy(reinterpret_cast<wl_data_offer*>(proxy));
    }
  }
};

// The offers one device told of and not yet let go, and which of them is the selection.
// Invariant: `current` is null or one of `offers`; every other offer is let go at the next
// selection, or when a drag it came with leaves.
struct Selection {
  std::vector<std::unique_ptr<HeldOffer>> offers;
  HeldOffer* current = nullptr;

  HeldOffer* Told(wl_proxy* proxy, bool primary) {
    static std::uint64_t last_id = 0;
    return offers.emplace_back(std::make_unique<HeldOffer>(proxy, primary, ++last_id)).get();
  }
  void Select(const void* proxy) {
    current = nullptr;
    std::erase_if(offers, [this, proxy](const std::unique_ptr<HeldOffer>& offer) {
      if (offer->proxy == proxy) {
        current = offer.get();
        return false;
      }
      return true;
    });
  }
  void LetGoOfDrags() {
    std::erase_if(
        offers, [this](const std::unique_ptr<HeldOffer>& offer) { return offer.get() != current; });
  }
};

void TypeOffered(void* data, const char* type) {
  static_cast<HeldOffer*>(data)->offer.types.emplace_back(type);
}

const wl_data_offer_listener kDataOfferListener = {
    .offer = [](void* data, wl_data_offer*, const char* type) { TypeOffered(data, type); },
    .source_actions = [](void*, wl_data_offer*, std::uint32_t) {},
    .action = [](void*, wl_data_offer*, std::uint32_t) {},
};

const zwp_primary_selection_offer_v1_listener kPrimaryOfferListener = {
    .offer = [](void* data, zwp_primary_selection_offer_v1*,
                const char* type) { TypeOffered(data, type); },
};

const wl_data_device_listener kDataDeviceListener = {
    .data_offer =
        [](void* data, wl_data_device*, wl_data_offer* offer) {
          HeldOffer* held =
              static_cast<Selection*>(data)->Told(reinterpret_cast<wl_proxy*>(offer), false);
          wl_data_offer_add_listener(offer, &kDataOfferListener, held);
        },
    .enter = [](void*, wl_data_device*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
                wl_data_offer*) {},
    .leave = [](void* data, wl_data_device*) { static_cast<Selection*>(data)->LetGoOfDrags(); },
    .motion = [](void*, wl_data_device*, std::uint32_t, wl_fixed_t, wl_fixed_t) {},
    .drop = [](void*, wl_data_device*) {},
    .selection = [](void* data, wl_data_device*,
                    wl_data_offer* offer) { static_cast<Selection*>(data)->Select(offer); },
};

const zwp_primary_selection_device_v1_listener kPrimaryDeviceListener = {
    .data_offer =
        [](void* data, zwp_primary_selection_device_v1*, zwp_primary_selection_offer_v1* offer) {
          HeldOffer* held =
              static_cast<Selection*>(data)->Told(reinterpret_cast<wl_proxy*>(offer), true);
          zwp_primary_selection_offer_v1_add_listener(offer, &kPrimaryOfferListener, held);
        },
    .selection =
        [](void* data, zwp_primary_selection_device_v1*, zwp_primary_selection_offer_v1* offer) {
          static_cast<Selection*>(data)->Select(offer);
        },
};

}  // namespace

// Invariant: every proxy here but `display` is on `queue`; the devices exist once the
// compositor's globals are known and it has a data device manager.
struct WaylandDataDevice::Objects {
  wl_display* display = nullptr;
  wl_event_queue* queue = nullptr;
  wl_display* display_here = nullptr;
  wl_registry* registry = nullptr;
  wl_seat* seat = nullptr;
  wl_data_device_manager* manager = nullptr;
  zwp_primary_selection_device_manager_v1* primary_manager = nullptr;
  wl_data_device* device = nullptr;
  zwp_primary_selection_device_v1* primary_device = nullptr;
  Selection clipboard;
  Selection primary;
  // The compositor answers in order: a sync is answered once as many as were asked are.
  std::uint64_t syncs_asked = 0;
  std::uint64_t syncs_answered = 0;
  // Globals of weston's own protocols were offered: weston serves only the offer it made last.
  bool weston = false;
};

namespace {

const wl_registry_listener kRegistryListener = {
    .global =
        [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
           std::uint32_t version) {
          auto& objects = *static_cast<WaylandDataDevice::Objects*>(data);
          const std::string_view offered = interface;
          if (offered.starts_with("weston_")) {
            objects.weston = true;
          }
          if (offered == wl_data_device_manager_interface.name && objects.manager == nullptr) {
            objects.manager = static_cast<wl_data_device_manager*>(
                wl_registry_bind(registry, name, &wl_data_device_manager_interface,
                                 std::min(version, kDataDeviceVersion)));
          } else if (offered == zwp_primary_selection_device_manager_v1_interface.name &&
                     objects.primary_manager == nullptr) {
            objects.primary_manager =
                static_cast<zwp_primary_selection_device_manager_v1*>(wl_registry_bind(
                    registry, name, &zwp_primary_selection_device_manager_v1_interface, 1));
          } else if (offered == wl_seat_interface.name && objects.seat == nullptr) {
            // The first seat, which Qt takes as its own too. Qt's own "wl_seat" is not asked
            // for: Qt 6.4 fails where there is no seat at all.
            objects.seat =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
          }
        },
    .global_remove = [](void*, wl_registry*, std::uint32_t) {},
};

const wl_callback_listener kSyncListener = {
    .done =
        [](void* data, wl_callback* callback, std::uint32_t) {
          ++static_cast<WaylandDataDevice::Objects*>(data)->syncs_answered;
          wl_callback_destroy(callback);
        },
};

void* QtResource(const char* name) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  return native != nullptr ? native->nativeResourceForIntegration(name) : nullptr;
}

}  // namespace

namespace {

// Takes in the events on our queue until the compositor has answered everything asked before, at
// most until `deadline`; false when it did not answer in time, or the connection failed.
bool Sync(WaylandDataDevice::Objects& o, Clock::time_point deadline) {
  wl_callback_add_listener(wl_display_sync(o.display_here), &kSyncListener, &o);
  const std::uint64_t asked = ++o.syncs_asked;
  while (o.syncs_answered < asked) {
    if (wl_display_dispatch_queue_pending(o.display, o.queue) < 0) {
      return false;
    }
    if (o.syncs_answered >= asked) {
      break;
    }
    if (wl_display_prepare_read_queue(o.display, o.queue) != 0) {
      continue;
    }
    wl_display_flush(o.display);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd readable{wl_display_get_fd(o.display), POLLIN, 0};
    if (left > 0 && ::poll(&readable, 1, static_cast<int>(left)) > 0) {
      if (wl_display_read_events(o.display) < 0) {
        return false;
      }
    } else {
      wl_display_cancel_read(o.display);
      if (left <= 0) {
        return false;
      }
    }
  }
  return true;
}

// The objects on Qt's connection, with the devices made; null where that cannot be. Whatever was
// made is kept, since the compositor may still answer for it.
WaylandDataDevice::Objects* MakeObjects() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return nullptr;
  }
  auto* display = static_cast<wl_display*>(QtResource("wl_display"));
  if (display == nullptr) {
    return nullptr;
  }
  // Never destroyed: its offers would outlive Qt's connection at the program's end.
  static auto& objects = *new WaylandDataDevice::Objects;
  objects.display = display;
  objects.queue = wl_display_create_queue(display);
  objects.display_here = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(objects.display_here), objects.queue);
  objects.registry = wl_display_get_registry(objects.display_here);
  wl_registry_add_listener(objects.registry, &kRegistryListener, &objects);
  if (!Sync(objects, Clock::now() + kLongestStart) || objects.manager == nullptr ||
      objects.seat == nullptr) {
    return nullptr;
  }
  objects.device = wl_data_device_manager_get_data_device(objects.manager, objects.seat);
  wl_data_device_add_listener(objects.device, &kDataDeviceListener, &objects.clipboard);
  if (objects.primary_manager != nullptr) {
    objects.primary_device =
        zwp_primary_selection_device_manager_v1_get_device(objects.primary_manager, objects.seat);
    zwp_primary_selection_device_v1_add_listener(objects.primary_device, &kPrimaryDeviceListener,
                                                 &objects.primary);
  }
  // What the compositor tells our devices is taken in whenever the event loop is about to wait,
  // once Qt has read it off the connection: an offer that a new selection replaced is let go of
  // at once, and a flood of selections never piles up in our queue until the next paste.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   QCoreApplication::instance(),
                   [] { wl_display_dispatch_queue_pending(objects.display, objects.queue); });
  return &objects;
}

}  // namespace

WaylandDataDevice* WaylandDataDevice::Get() {
  static WaylandDataDevice* const kDevice = []() -> WaylandDataDevice* {
    Objects* objects = MakeObjects();
    if (objects == nullptr) {
      return nullptr;
    }
    static WaylandDataDevice device(objects);
    return &device;
  }();
  return kDevice;
}

bool WaylandDataDevice::Sync(Clock::time_point deadline) {
  return clipboard::Sync(*objects_, deadline);
}

bool WaylandDataDevice::ServesOnlyLastOffer() const { return objects_->weston; }

bool WaylandDataDevice::Has(QClipboard::Mode mode) const {
  return mode == QClipboard::Selection ? objects_->primary_device != nullptr
                                       : objects_->device != nullptr;
}

const WaylandOffer* WaylandDataDevice::Offer(QClipboard::Mode mode) const {
  const Selection& selection =
      mode == QClipboard::Selection ? objects_->primary : objects_->clipboard;
  return selection.current != nullptr ? &selection.current->offer : nullptr;
}

OwnedFd WaylandDataDevice::Receive(QClipboard::Mode mode, const std::string& type) {
  const Selection& selection =
      mode == QClipboard::Selection ? objects_->primary : objects_->clipboard;
  const HeldOffer* held = selection.current;
  std::array<int, 2> ends{};
  if (held == nullptr || ::pipe2(ends.data(), O_CLOEXEC) != 0) {
    return {};
  }
  OwnedFd read_end(ends[0]);
  const OwnedFd write_end(ends[1]);
  if (::fcntl(read_end.get(), F_SETFL, O_NONBLOCK) != 0) {
    return {};
  }
  // The request carries a copy of the write end: ours is closed at once, so that the pipe ends
  // when the holder closes its own.
  if (held->primary) {
    zwp_primary_selection_offer_v1_receive(
        reinterpret_cast<zwp_primary_selection_offer_v1*>(held->proxy), type.c_str(),
        write_end.get());
  } else {
    wl_data_offer_receive(reinterpret_cast<wl_data_offer*>(held->proxy), type.c_str(),
                          write_end.get());
  }
  wl_display_flush(objects_->display);
  return read_end;
}

}  // namespace clipboard
