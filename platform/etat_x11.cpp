// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/etat_x11.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {
xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nom), nom), nullptr);
  if (!r) return XCB_ATOM_NONE;
  const xcb_atom_t a = r->atom;
  std::free(r);
  return a;
}

// The window's states as the window manager last wrote them, read anew at
// each change: Qt reads a deleted list as no change at all, and a list
// written again as it was before that deletion as no change either. The
// reply is waited for without blocking, a second at most.
class Filtre : public QAbstractNativeEventFilter {
public:
  Filtre(QWidget* fenetre, xcb_connection_t* c, xcb_atom_t etat, xcb_atom_t plein)
      : fenetre_(fenetre), c_(c), etat_(etat), plein_(plein) {
    attente_.setInterval(5);
    QObject::connect(&attente_, &QTimer::timeout, &attente_, [this] { lire_reponse(); });
  }
  ~Filtre() override { abandonner(); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !fenetre_) return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
    if (p->atom != etat_ || p->window != xcb_window_t(fenetre_->winId())) return false;
    abandonner();
    if (p->state == XCB_PROPERTY_DELETE) {
      suivre(false);
      return false;
    }
    demande_ = xcb_get_property(c_, 0, p->window, etat_, XCB_ATOM_ATOM, 0, 64).sequence;
    xcb_flush(c_);
    depuis_.start();
    attente_.start();
    return false;
  }

private:
  void lire_reponse() {
    if (!demande_) return;
    void* reponse = nullptr;
    xcb_generic_error_t* erreur = nullptr;
    if (!xcb_poll_for_reply(c_, *demande_, &reponse, &erreur)) {
      if (depuis_.elapsed() > 1000) abandonner();
      return;
    }
    demande_.reset();
    attente_.stop();
    std::free(erreur);
    if (!reponse) return;
    auto* r = static_cast<xcb_get_property_reply_t*>(reponse);
    bool plein = false;
    if (r->type == XCB_ATOM_ATOM && r->format == 32) {
      const auto* atomes = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
      for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i) plein = plein || atomes[i] == plein_;
    }
    std::free(r);
    suivre(plein);
  }

  // Told once Qt has read the event itself: the window takes the state the
  // window manager gave it, when Qt did not tell it.
  void suivre(bool plein) {
    QMetaObject::invokeMethod(
        fenetre_,
        [f = fenetre_, plein] {
          if (!f || f->isMinimized() || bool(f->windowState() & Qt::WindowFullScreen) == plein) return;
          f->setWindowState(plein ? f->windowState() | Qt::WindowFullScreen : f->windowState() & ~Qt::WindowFullScreen);
        },
        Qt::QueuedConnection);
  }

  void abandonner() {
    attente_.stop();
    if (demande_) xcb_discard_reply(c_, *demande_);
    demande_.reset();
  }

  QPointer<QWidget> fenetre_;
  xcb_connection_t* c_;
  xcb_atom_t etat_, plein_;
  std::optional<unsigned int> demande_;
  QTimer attente_;
  QElapsedTimer depuis_;
};
}  // namespace

std::unique_ptr<QAbstractNativeEventFilter> Suivre_etat_efface(QWidget* fenetre) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return nullptr;
  xcb_connection_t* c = x11->connection();
  const xcb_atom_t etat = atome(c, "_NET_WM_STATE"), plein = atome(c, "_NET_WM_STATE_FULLSCREEN");
  if (etat == XCB_ATOM_NONE || plein == XCB_ATOM_NONE) return nullptr;
  auto filtre = std::make_unique<Filtre>(fenetre, c, etat, plein);
  qGuiApp->installNativeEventFilter(filtre.get());
  return filtre;
}
