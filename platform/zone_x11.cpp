// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zone_x11.h"

#include <QGuiApplication>
#include <QImage>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace {
// A request whose error, if any, is dropped: the window may already be gone
// with its parent, which Qt can make anew.
void sans_erreur(xcb_connection_t* c, xcb_void_cookie_t cookie) { xcb_discard_reply(c, cookie.sequence); }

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
  if (!x11 || !x11->connection()) return nullptr;
  return std::unique_ptr<Zone_x11>(new Zone_x11(x11->connection()));
}

Zone_x11::Zone_x11(xcb_connection_t* c) : c_(c) {
  octets_max_ = xcb_get_maximum_request_length(c_) * 4;
  QCoreApplication::instance()->installNativeEventFilter(this);
}

Zone_x11::~Zone_x11() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  // The connection goes with the application: the server then frees all.
  if (qGuiApp) {
    detruire();
    xcb_flush(c_);
  }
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
  liberer_bloc();
  if (gc_) xcb_free_gc(c_, gc_);
  if (fenetre_) sans_erreur(c_, xcb_destroy_window_checked(c_, fenetre_));
  gc_ = fenetre_ = parent_ = 0;
  montree_ = false;
}

bool Zone_x11::creer(uint32_t parent) {
  detruire();
  if (!pixels_comme_les_images(c_, parent, &profondeur_)) return false;
  fenetre_ = xcb_generate_id(c_);
  // No background: shown, it keeps what was there until drawn, never a
  // flash of another colour. Its content stays put when it grows.
  const uint32_t valeurs[] = {XCB_BACK_PIXMAP_NONE, XCB_GRAVITY_NORTH_WEST, XCB_EVENT_MASK_EXPOSURE};
  sans_erreur(c_, xcb_create_window_checked(c_, XCB_COPY_FROM_PARENT, fenetre_, parent, place_.x(), place_.y(),
                                            std::max(1, place_.width()), std::max(1, place_.height()), 0,
                                            XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                                            XCB_CW_BACK_PIXMAP | XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK, valeurs));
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
  if (parent != parent_ || !fenetre_) {
    place_ = place;
    if (!creer(parent)) return false;
    neuve_ = true;
  } else if (place != place_) {
    place_ = place;
    const uint32_t valeurs[] = {uint32_t(place.x()), uint32_t(place.y()), uint32_t(std::max(1, place.width())),
                                uint32_t(std::max(1, place.height()))};
    xcb_configure_window(c_, fenetre_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         valeurs);
    neuve_ = true;
  }
  if (!montree_) {
    xcb_map_window(c_, fenetre_);
    montree_ = true;
    neuve_ = true;
  }
  return true;
}

void Zone_x11::Cacher() {
  if (!montree_) return;
  xcb_unmap_window(c_, fenetre_);
  // Under another screen nobody sees it: the server keeps no copy of the
  // block meanwhile.
  liberer_bloc();
  xcb_flush(c_);
  montree_ = false;
}

void Zone_x11::Executer(const Defilement::Plan& plan, const QImage& bloc) {
  if (!montree_ || plan.empty() || bloc.isNull()) return;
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
  xcb_flush(c_);
}

bool Zone_x11::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (!fenetre_ || type != "xcb_generic_event_t") return false;
  auto* evenement = static_cast<xcb_generic_event_t*>(message);
  switch (evenement->response_type & 0x7f) {
    case XCB_EXPOSE: {
      auto* e = reinterpret_cast<xcb_expose_event_t*>(evenement);
      if (e->window != fenetre_) return false;
      // The last of a series: drawn once for all of them.
      if (e->count == 0 && montree_ && A_redessiner) A_redessiner();
      return true;
    }
    default:
      return false;
  }
}
