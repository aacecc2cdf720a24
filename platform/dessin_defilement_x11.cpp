// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dessin_defilement_x11.h"

#include "platform/zone_x11.h"

#include <QWidget>

std::unique_ptr<Dessin_x11> Dessin_x11::Ouvrir(QWidget* zone, const Bloc_defilement& bloc) {
  std::unique_ptr<Zone_x11> x11 = Zone_x11::Ouvrir();
  if (!x11) return nullptr;
  // A plain new, since the constructor is private and std::make_unique could not reach it.
  return std::unique_ptr<Dessin_x11>(new Dessin_x11(zone, bloc, std::move(x11)));
}

Dessin_x11::Dessin_x11(QWidget* zone, const Bloc_defilement& bloc, std::unique_ptr<Zone_x11> x11)
    : Dessin_defilement(zone, bloc), x11_(std::move(x11)) {
  // The base's callback is looked up at each call, not copied here: the area can only set it once
  // this object is built, and until then the call does nothing.
  x11_->A_redessiner = [this] {
    if (A_redessiner) A_redessiner();
  };
  x11_->En_panne = [this] {
    if (En_panne) En_panne();
  };
}

// Defined here, where Zone_x11 is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
Dessin_x11::~Dessin_x11() = default;

Dessin_defilement::Etat Dessin_x11::Suivre(bool visible) {
  QWidget* fenetre = zone_->window();
  if (x11_->Perdue()) return Etat::Eteint;
  // internalWinId() only reads the native window's id, zero before there is one, where winId()
  // would create the window.
  if (!visible || bloc_.image.isNull() || !fenetre->internalWinId()) {
    x11_->Cacher();
    return Etat::Eteint;
  }
  // Pixels of another kind than the block's: the area is drawn another way.
  if (!x11_->Montrer(static_cast<uint32_t>(fenetre->internalWinId()), place())) return Etat::Impossible;
  return x11_->Neuve() ? Etat::A_refaire : Etat::Pret;
}

QRect Dessin_x11::place() const {
  // The area's pixels in the window, where Qt would paint it.
  const qreal k = bloc_.echelle;
  // Scaled first, rounded after: at a factor of 1.5, an offset of 3 gives 4.5, hence pixel 5.
  const QPointF o = QPointF(zone_->mapTo(zone_->window(), QPoint(0, 0))) * k;
  return {qRound(o.x()), qRound(o.y()), qRound(zone_->width() * k), qRound(zone_->height() * k)};
}

// The origin is 0 because rows count from the top of the X window, not of the game's window.
int Dessin_x11::rang(int decalage) const { return Place_ecran(decalage, bloc_.echelle, 0); }

Defilement::Tailles Dessin_x11::tailles() const {
  const QSize zone = x11_->Place().size();
  return {zone.width(), zone.height(), bloc_.image.width(), bloc_.image.height()};
}

void Dessin_x11::Tout(int decalage) {
  if (!x11_->Montree() || bloc_.image.isNull()) return;
  x11_->Executer(Defilement::Tout(tailles(), rang(decalage)), bloc_.image);
}

void Dessin_x11::Pas(int avant, int apres) {
  if (!x11_->Montree() || bloc_.image.isNull() || avant == apres) return;
  // The server draws the bands from its copy of the block.
  x11_->Executer(Defilement::Pas(bloc_.bandes, tailles(), rang(avant), rang(apres)), bloc_.image);
}

bool Dessin_x11::A_l_avance() const { return x11_->Montree() && x11_->A_l_heure(); }

// The plan is worked out now, with the sizes and factor of this moment; only its drawing waits for
// reel_ms. Unlike Pas, a step with avant equal to apres is still handed over.
void Dessin_x11::Programmer(int avant, int apres, double reel_ms) {
  if (!x11_->Montree() || bloc_.image.isNull()) return;
  x11_->Programmer(Defilement::Pas(bloc_.bandes, tailles(), rang(avant), rang(apres)), bloc_.image, reel_ms);
}

void Dessin_x11::Envoyer() { x11_->Envoyer_programmes(); }

void Dessin_x11::Attendre() { x11_->Attendre_serveur(); }
