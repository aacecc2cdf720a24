// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zone_x11.h"

#include "platform/horloge.h"

#include <QGuiApplication>
#include <QImage>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/sync.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string_view>

// Xlib is read for the name of the display Qt opened, no more: last, for
// its macros.
#include <X11/Xlib.h>

namespace {
xcb_sync_int64_t en_int64(int64_t v) { return {int32_t(v >> 32), uint32_t(v)}; }
int64_t de_int64(xcb_sync_int64_t v) { return int64_t(uint64_t(uint32_t(v.hi)) << 32 | v.lo); }

// A connection to the display name, null when it cannot be made.
xcb_connection_t* connecter(const char* nom) {
  xcb_connection_t* c = xcb_connect(nom, nullptr);
  if (!xcb_connection_has_error(c)) return c;
  xcb_disconnect(c);
  return nullptr;
}

// Whether a window's visual keeps pixels as 32-bit words 0x??RRGGBB, in
// the byte order of this machine's pictures.
bool pixels_comme_les_images(xcb_connection_t* c, uint32_t fenetre, uint8_t* profondeur) {
  xcb_get_window_attributes_reply_t* attributs =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, fenetre), nullptr);
  xcb_get_geometry_reply_t* geometrie = xcb_get_geometry_reply(c, xcb_get_geometry(c, fenetre), nullptr);
  bool bon = false;
  if (attributs && geometrie) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool ordre = setup->image_byte_order == (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST);
    bool format = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
      if (f.data->depth == geometrie->depth) format = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    bool visuel = false;
    for (auto e = xcb_setup_roots_iterator(setup); e.rem && !visuel; xcb_screen_next(&e))
      for (auto p = xcb_screen_allowed_depths_iterator(e.data); p.rem && !visuel; xcb_depth_next(&p))
        for (auto v = xcb_depth_visuals_iterator(p.data); v.rem; xcb_visualtype_next(&v))
          if (v.data->visual_id == attributs->visual) {
            visuel = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                     v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
            break;
          }
    bon = ordre && format && visuel;
    *profondeur = geometrie->depth;
  }
  std::free(attributs);
  std::free(geometrie);
  return bon;
}
}  // namespace

std::unique_ptr<Zone_x11> Zone_x11::Ouvrir() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection() || !x11->display()) return nullptr;
  // The display Qt opened, under the name it opened it by (its -display
  // argument, else DISPLAY).
  const char* nom = DisplayString(x11->display());
  xcb_connection_t* c = connecter(nom);
  if (!c) return nullptr;
  // Without the second, no step is held.
  return std::unique_ptr<Zone_x11>(new Zone_x11(c, connecter(nom), x11->connection()));
}

Zone_x11::Zone_x11(xcb_connection_t* c, xcb_connection_t* r, xcb_connection_t* qt) : c_(c), qt_(qt), r_(r) {
  octets_max_ = xcb_get_maximum_request_length(c_) * 4;
  lecteur_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
  QObject::connect(lecteur_.get(), &QSocketNotifier::activated, lecteur_.get(), [this] { lire_evenements(); });
  preparer_heure();
}

Zone_x11::~Zone_x11() {
  lecteur_.reset();
  // Closing the connections frees all the server holds for them, steps
  // held included.
  xcb_disconnect(c_);
  if (r_) xcb_disconnect(r_);
}

void Zone_x11::preparer_heure() {
  if (!r_) return;
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c_, &xcb_sync_id);
  if (!extension || !extension->present) return;
  std::free(xcb_sync_initialize_reply(c_, xcb_sync_initialize(c_, 3, 1), nullptr));
  std::free(xcb_sync_initialize_reply(r_, xcb_sync_initialize(r_, 3, 1), nullptr));
  uint32_t horloge = 0;
  if (auto* liste = xcb_sync_list_system_counters_reply(c_, xcb_sync_list_system_counters(c_), nullptr)) {
    // Read by hand: each entry is a counter, its resolution, its name's
    // length and the name, padded to 4 bytes (xcb's own iterator gets the
    // padding wrong).
    const auto* p = reinterpret_cast<const uint8_t*>(liste + 1);
    const uint8_t* fin = p + size_t(liste->length) * 4;
    for (uint32_t n = 0; n < liste->counters_len && p + 14 <= fin; ++n) {
      uint32_t compteur;
      uint16_t longueur;
      std::memcpy(&compteur, p, 4);
      std::memcpy(&longueur, p + 12, 2);
      if (p + 14 + longueur > fin) break;
      if (std::string_view(reinterpret_cast<const char*>(p + 14), longueur) == "SERVERTIME") horloge = compteur;
      p += (14 + longueur + 3) & ~size_t(3);
    }
    std::free(liste);
  }
  if (!horloge) return;
  // Made and raised on the connection that is never held back: it lives
  // as long as that connection, and its errors are read there.
  liberation_ = xcb_generate_id(r_);
  if (xcb_generic_error_t* e = xcb_request_check(r_, xcb_sync_create_counter_checked(r_, liberation_, {0, 0}))) {
    std::free(e);
    liberation_ = 0;
    return;
  }
  temps_serveur_ = horloge;
  regler_heure();
}

void Zone_x11::regler_heure() {
  // How far the server's clock (milliseconds) is ahead of ours; a server on
  // another machine has a clock of its own, which may drift.
  if (!temps_serveur_ || en_panne_) return;
  const double avant = Horloge::reel_maintenant();
  auto* r = xcb_sync_query_counter_reply(c_, xcb_sync_query_counter(c_, temps_serveur_), nullptr);
  const double apres = Horloge::reel_maintenant();
  if (!r) {
    temps_serveur_ = 0;
    lire_evenements();
    return;
  }
  const int64_t serveur = de_int64(r->counter_value);
  std::free(r);
  avance_serveur_ = double(serveur) - (avant + apres) / 2;
  lire_evenements();
}

void Zone_x11::Abandonner() {
  if (!en_attente_) return;
  en_attente_ = false;
  ++liberes_;
  xcb_sync_set_counter(r_, liberation_, en_int64(liberes_));
  xcb_flush(r_);
  // Its errors, if any, come back there.
  while (xcb_generic_event_t* e = xcb_poll_for_event(r_)) {
    if (e->response_type == 0) tomber_en_panne();
    std::free(e);
  }
  if (xcb_connection_has_error(r_)) tomber_en_panne();
}

void Zone_x11::tomber_en_panne() {
  if (en_panne_) return;
  en_panne_ = true;
  montree_ = false;
  lecteur_->setEnabled(false);
  // From the loop, never from within a drawing.
  QMetaObject::invokeMethod(
      lecteur_.get(), [this] { if (En_panne) En_panne(); }, Qt::QueuedConnection);
}

void Zone_x11::lire_evenements(bool du_serveur) {
  if (en_panne_) return;
  bool redessiner = false;
  // Events read while a request was being sent or a reply awaited wait in
  // xcb's queue, where the socket's notifier does not see them.
  while (xcb_generic_event_t* e = du_serveur ? xcb_poll_for_event(c_) : xcb_poll_for_queued_event(c_)) {
    switch (e->response_type & 0x7f) {
      case 0: {
        // An error about a window of ours already gone comes from a
        // request sent before we knew; any other is a fault.
        const uint32_t objet = reinterpret_cast<xcb_generic_error_t*>(e)->resource_id;
        if (std::find(detruites_.begin(), detruites_.end(), objet) == detruites_.end()) tomber_en_panne();
        break;
      }
      case XCB_EXPOSE: {
        // An exposure of the window asks for it whole, once for a series.
        auto* exposition = reinterpret_cast<xcb_expose_event_t*>(e);
        if (exposition->window == fenetre_ && exposition->count == 0) redessiner = true;
        break;
      }
      case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window == fenetre_ && fenetre_) {
          // Gone with its parent, which Qt may make anew: made again at the
          // next showing.
          detruites_.push_back(fenetre_);
          fenetre_ = parent_ = 0;
          detruire();
          redessiner = true;
        }
        break;
    }
    std::free(e);
  }
  // The server closed the connection, or it broke.
  if (xcb_connection_has_error(c_)) tomber_en_panne();
  if (redessiner && !en_panne_)
    QMetaObject::invokeMethod(
        lecteur_.get(), [this] { if (A_redessiner) A_redessiner(); }, Qt::QueuedConnection);
}

void Zone_x11::Attendre_serveur() {
  if (en_panne_) return;
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  lire_evenements();
}

void Zone_x11::liberer_bloc() {
  if (bloc_) xcb_free_pixmap(c_, bloc_);
  bloc_ = 0;
  cle_bloc_ = 0;
}

void Zone_x11::envoyer_bloc(const QImage& bloc) {
  liberer_bloc();
  bloc_ = xcb_generate_id(c_);
  xcb_create_pixmap(c_, profondeur_, bloc_, fenetre_, uint16_t(bloc.width()), uint16_t(bloc.height()));
  // Whole rows as they lie in memory, as many at a time as the server takes.
  const uint32_t ligne = uint32_t(bloc.width()) * 4;
  const int lignes_max = std::max<int>(1, (octets_max_ - 64) / std::max<uint32_t>(ligne, 1));
  for (int h = 0; h < bloc.height(); h += lignes_max) {
    const int n = std::min(lignes_max, bloc.height() - h);
    xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, bloc_, gc_, uint16_t(bloc.width()), uint16_t(n), 0, int16_t(h), 0,
                  profondeur_, ligne * uint32_t(n), bloc.constScanLine(h));
  }
  cle_bloc_ = bloc.cacheKey();
}

void Zone_x11::detruire() {
  Abandonner();
  liberer_bloc();
  if (gc_) xcb_free_gc(c_, gc_);
  if (fenetre_) {
    xcb_destroy_window(c_, fenetre_);
    detruites_.push_back(fenetre_);
  }
  // The last few are enough: an error comes soon after its request.
  if (detruites_.size() > 8) detruites_.erase(detruites_.begin(), detruites_.end() - 8);
  gc_ = fenetre_ = parent_ = 0;
  montree_ = false;
}

bool Zone_x11::creer(uint32_t parent) {
  detruire();
  // The parent is Qt's: made by now on the server, before this connection
  // names it.
  xcb_flush(qt_);
  std::free(xcb_get_input_focus_reply(qt_, xcb_get_input_focus(qt_), nullptr));
  if (!pixels_comme_les_images(c_, parent, &profondeur_)) return false;
  fenetre_ = xcb_generate_id(c_);
  // No background: shown, it keeps what was there until drawn, never a
  // flash of another colour. Its content stays put when it grows. Its
  // destruction with its parent is told.
  const uint32_t valeurs[] = {XCB_BACK_PIXMAP_NONE, XCB_GRAVITY_NORTH_WEST,
                              XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, fenetre_, parent, int16_t(place_.x()), int16_t(place_.y()),
                    uint16_t(std::max(1, place_.width())), uint16_t(std::max(1, place_.height())), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXMAP | XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK, valeurs);
  gc_ = xcb_generate_id(c_);
  // Black is 0 on a true-colour visual; copies come from the block's
  // picture, never from the window: none raises an event.
  const uint32_t gc_valeurs[] = {0, 0};
  xcb_create_gc(c_, gc_, fenetre_, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, gc_valeurs);
  parent_ = parent;
  return true;
}

bool Zone_x11::Montrer(uint32_t parent, const QRect& place) {
  neuve_ = false;
  if (en_panne_) return true;
  if (parent != parent_ || !fenetre_) {
    place_ = place;
    if (!creer(parent)) return false;
    neuve_ = true;
  } else if (place != place_) {
    // The steps held were for the old place.
    Abandonner();
    place_ = place;
    const uint32_t valeurs[] = {uint32_t(place.x()), uint32_t(place.y()), uint32_t(std::max(1, place.width())),
                                uint32_t(std::max(1, place.height()))};
    xcb_configure_window(c_, fenetre_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         valeurs);
    neuve_ = true;
  }
  if (!montree_) {
    // Nothing is held while it is hidden: the clocks are compared again.
    regler_heure();
    xcb_map_window(c_, fenetre_);
    montree_ = true;
    neuve_ = true;
  }
  if (neuve_) xcb_flush(c_);
  return true;
}

void Zone_x11::Cacher() {
  if (!montree_) return;
  Abandonner();
  xcb_unmap_window(c_, fenetre_);
  // Under another screen nobody sees it: the server keeps no copy of the
  // block meanwhile.
  liberer_bloc();
  montree_ = false;
  // Gone before Qt draws what shows in its place.
  Attendre_serveur();
}

void Zone_x11::envoyer(const Defilement::Plan& plan, const QImage& bloc) {
  if (!bloc_ || cle_bloc_ != bloc.cacheKey()) envoyer_bloc(bloc);
  using Defilement::Operation;
  for (const Operation& o : plan) {
    const auto largeur = uint16_t(o.droite - o.gauche), hauteur = uint16_t(o.bas - o.haut);
    if (o.genre == Operation::Copie) {
      xcb_copy_area(c_, bloc_, fenetre_, gc_, int16_t(o.gauche), int16_t(o.source), int16_t(o.gauche), int16_t(o.haut),
                    largeur, hauteur);
    } else {
      const xcb_rectangle_t r{int16_t(o.gauche), int16_t(o.haut), largeur, hauteur};
      xcb_poly_fill_rectangle(c_, fenetre_, gc_, 1, &r);
    }
  }
}

void Zone_x11::Executer(const Defilement::Plan& plan, const QImage& bloc) {
  Abandonner();
  if (!montree_ || plan.empty() || bloc.isNull()) return;
  envoyer(plan, bloc);
  Envoyer_programmes();
}

void Zone_x11::Programmer(const Defilement::Plan& plan, const QImage& bloc, double reel_ms) {
  if (!montree_ || plan.empty() || bloc.isNull()) return;
  if (temps_serveur_) {
    // Held until the server's clock reaches that time, or until our counter
    // is raised past the steps held so far; no event either way.
    const int64_t quand = int64_t(std::ceil(reel_ms + avance_serveur_));
    const xcb_sync_int64_t jamais = en_int64(INT64_MAX);
    const xcb_sync_waitcondition_t conditions[] = {
        {{temps_serveur_, XCB_SYNC_VALUETYPE_ABSOLUTE, en_int64(quand), XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON}, jamais},
        {{liberation_, XCB_SYNC_VALUETYPE_ABSOLUTE, en_int64(liberes_ + 1), XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON},
         jamais},
    };
    xcb_sync_await(c_, 2, conditions);
    en_attente_ = true;
  }
  envoyer(plan, bloc);
}

void Zone_x11::Envoyer_programmes() {
  xcb_flush(c_);
  lire_evenements(false);
}
