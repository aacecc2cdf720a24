// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scrollingtextbmp.h"

#include "platform/horloge.h"
#include "platform/zone_x11.h"

#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

TScrollingTextBmp::TScrollingTextBmp(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  minuteur_.setTimerType(Qt::PreciseTimer);
  connect(&minuteur_, &QTimer::timeout, this, &TScrollingTextBmp::suivre_horloge);
  x11_ = Zone_x11::Ouvrir();
  if (x11_) x11_->A_redessiner = [this] { redessiner_x11(); };
}

TScrollingTextBmp::~TScrollingTextBmp() = default;

void TScrollingTextBmp::Conteneur(QWidget* panneau) {
  conteneur_ = panneau;
  rendre_bloc();
  Recommencer();
}

void TScrollingTextBmp::rendre_bloc() {
  x11_a_jour_ = false;
  bloc_ = QImage();
  bandes_.clear();
  hauteur_bloc_ = 0;
  haut_premier_ = 0;
  if (!conteneur_) return;

  // The panel itself is never shown, so its children count as visible when
  // they would be on showing it.
  std::vector<QWidget*> elements;
  int haut = INT_MAX, bas = INT_MIN;
  for (QObject* o : conteneur_->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || w->isHidden()) continue;
    elements.push_back(w);
    haut = std::min(haut, w->geometry().top());
    bas = std::max(bas, w->geometry().top() + w->height());
  }
  if (elements.empty()) return;
  haut_premier_ = haut;

  // Drawn once: each step only moves this picture, the text is never laid out again.
  // At the screen's own resolution, so that text drawn larger stays sharp.
  const int largeur = std::max({1, conteneur_->width(), width()});
  echelle_ = devicePixelRatioF();
  hauteur_bloc_ = std::max(1, bas - haut);
  bloc_ = QImage(qCeil(largeur * echelle_), qCeil(hauteur_bloc_ * echelle_), QImage::Format_RGB32);
  bloc_.setDevicePixelRatio(echelle_);
  bloc_.fill(Qt::black);
  {
    QPainter p(&bloc_);
    for (QWidget* w : elements)
      w->render(&p, QPoint(w->x(), w->y() - haut), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  // From here on its pixels are copied one for one onto the screen's.
  bloc_.setDevicePixelRatio(1);
  trouver_bandes();
}

void TScrollingTextBmp::trouver_bandes() {
  bandes_.clear();
  const QRgb noir = qRgb(0, 0, 0);
  Bande b{};
  bool dans = false;
  for (int y = 0; y < bloc_.height(); ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(bloc_.constScanLine(y));
    int g = 0;
    while (g < bloc_.width() && ligne[g] == noir) ++g;
    if (g == bloc_.width()) {
      if (dans) bandes_.push_back(b);
      dans = false;
      continue;
    }
    int d = bloc_.width();
    while (ligne[d - 1] == noir) --d;
    if (!dans) b = Bande{y, y, g, d};
    dans = true;
    b.bas = y + 1;
    b.gauche = std::min(b.gauche, g);
    b.droite = std::max(b.droite, d);
  }
  if (dans) bandes_.push_back(b);
}

void TScrollingTextBmp::Recommencer() {
  // The block's topmost item sits just below the bottom edge.
  place_ = {height(), true};
  if (suivre_x11())
    redessiner_x11();
  else
    update();
}

void TScrollingTextBmp::StartScroll() {
  if (actif_) return;
  actif_ = true;
  origine_ = Horloge::maintenant();
  pas_dus_ = 0;
  regler_minuteur();
}

void TScrollingTextBmp::StopScroll() {
  // It stops where the clock is, not where the steps held would take it.
  if (en_avance_) redessiner_x11();
  actif_ = false;
  regler_minuteur();
}

void TScrollingTextBmp::En_vue(bool vue) {
  if (vue == en_vue_) return;
  en_vue_ = vue;
  // Back in view, the text stands where the clock says before it is seen.
  if (vue) suivre_horloge();
  // Out of view, its X window goes: the screen in front covers it.
  suivre_x11();
  regler_minuteur();
}

void TScrollingTextBmp::regler_minuteur() {
  const bool tourner = actif_ && en_vue_;
  if (tourner == minuteur_.isActive()) return;
  if (!tourner) {
    minuteur_.stop();
    return;
  }
  // The first tick comes when the next step is due, so that each tick finds
  // one step to take.
  const int64_t dans = TimeDelay > 0 ? TimeDelay - (Horloge::maintenant() - origine_) % TimeDelay : 0;
  minuteur_.start(Horloge::reel(static_cast<int>(dans)));
}

void TScrollingTextBmp::suivre_horloge() {
  if (!actif_ || TimeDelay <= 0) return;
  if ((x11_a_jour_ || suivre_x11()) && a_l_avance()) {
    remplir();
    return;
  }
  const int avant = Decalage();
  rattraper();
  marquer(avant, Decalage());
  if (minuteur_.isActive() && minuteur_.interval() != Horloge::reel(TimeDelay))
    minuteur_.setInterval(Horloge::reel(TimeDelay));
}

int TScrollingTextBmp::Decalage() const {
  // The panel may be handed over before the area has its size: a block still
  // waiting at the start keeps just below the bottom edge, whatever it is.
  return decalage_de(place_);
}

void TScrollingTextBmp::Pas() { Avancer(1); }

TScrollingTextBmp::Position TScrollingTextBmp::avance(Position p, int64_t pas) const {
  if (pas <= 0 || ScrollStep <= 0) return p;
  // The same places as that many single steps: down to the restart, then
  // whole rolls are skipped, then the rest of the last roll.
  const int64_t d = decalage_de(p);
  const int64_t h = Hauteur_bloc();
  const int64_t avant_retour = (d + h + ScrollStep - 1) / ScrollStep;  // steps until the restart
  if (pas < avant_retour) return {static_cast<int>(d - pas * ScrollStep), false};
  // Once the last item has left the top the roll begins again.
  pas -= avant_retour;
  const int64_t tour = (height() + h + ScrollStep - 1) / ScrollStep;  // steps of a whole roll
  pas = tour > 0 ? pas % tour : 0;
  if (pas > 0) return {static_cast<int>(height() - pas * ScrollStep), false};
  return {height(), true};
}

void TScrollingTextBmp::Avancer(int64_t pas) {
  if (pas <= 0 || ScrollStep <= 0) return;
  const int d = Decalage();
  place_ = avance(place_, pas);
  marquer(d, Decalage());
}

namespace {
// The first row or column of the block on the screen's pixels when its top
// or left side lies at v (in the area's units; o is where the area's top
// left lies on the screen's pixels): where a plain drawing of the block scaled
// to its place puts it. Such a drawing rounds the block's place half away
// from the area's top: below it, the place is rounded, above it, the first
// row of the block left in view.
int place_ecran(int v, qreal echelle, qreal o) {
  return qRound(o) + (v >= 0 ? qRound(v * echelle) : -qRound(-v * echelle));
}
}  // namespace

void TScrollingTextBmp::marquer(int avant, int apres) {
  if (avant == apres || bloc_.isNull()) return;
  if (x11_a_jour_ || suivre_x11()) {
    // The server draws the bands from its copy of the block; after steps
    // held there, it stands elsewhere: the area is drawn whole.
    if (en_avance_) {
      en_avance_ = false;
      x11_->Executer(Defilement::Tout(tailles_x11(), rang_x11(apres)), bloc_);
    } else {
      x11_->Executer(Defilement::Pas(bandes_, tailles_x11(), rang_x11(avant), rang_x11(apres)), bloc_);
    }
    return;
  }
  const qreal k = devicePixelRatioF();
  if (!qFuzzyCompare(k, echelle_)) {
    // The screen is drawn at another factor now: the text is laid out again
    // at its pixels, to stay sharp.
    rendre_bloc();
    update();
    return;
  }
  const int dy = avant - apres;
  if (k == std::round(k) && dy > 0 && dy < height()) {
    // At a whole factor a band's pixels move whole: each band that keeps
    // some of its rows in place is moved by a blit of its own rows and
    // columns, and only the rows it uncovers are painted.
    const int e = static_cast<int>(k);
    for (const Bande& b : bandes_) {
      const int haut = b.haut / e, bas = (b.bas + e - 1) / e;
      const int gauche = b.gauche / e, droite = (b.droite + e - 1) / e;
      const QRect ici(gauche, apres + haut, droite - gauche, bas - haut);
      if (dy < bas - haut) {
        const QRect r = QRect(ici.left(), ici.top(), ici.width(), ici.height() + dy) & rect();
        if (!r.isEmpty()) scroll(0, -dy, r);
      } else {
        update(ici & rect());
        update(ici.translated(0, dy) & rect());
      }
    }
    return;
  }
  // The area's place on the window's pixels, where the rounding is done.
  const QPointF o = QPointF(mapTo(window(), QPoint(0, 0))) * k;
  const int x0 = place_ecran(0, k, o.x());
  const int y_avant = place_ecran(avant, k, o.y());
  const int y_apres = place_ecran(apres, k, o.y());
  // The rows and columns of the area that cover these pixels of the window.
  auto vers_zone = [&](int gauche, int haut, int droite, int bas) {
    const int l0 = qFloor((gauche - o.x()) / k), l1 = qCeil((droite - o.x()) / k);
    const int h0 = qFloor((haut - o.y()) / k), h1 = qCeil((bas - o.y()) / k);
    return QRect(l0, h0, l1 - l0, h1 - h0) & rect();
  };
  QRegion zone;
  for (const Bande& b : bandes_) {
    const int gauche = x0 + b.gauche, droite = x0 + b.droite;
    const int haut_1 = y_avant + b.haut, haut_2 = y_apres + b.haut;
    const int n = b.bas - b.haut;
    if (std::abs(haut_1 - haut_2) <= n) {
      zone += vers_zone(gauche, std::min(haut_1, haut_2), droite, std::max(haut_1, haut_2) + n);
    } else {
      zone += vers_zone(gauche, haut_1, droite, haut_1 + n);
      zone += vers_zone(gauche, haut_2, droite, haut_2 + n);
    }
  }
  if (!zone.isEmpty()) update(zone);
}

bool TScrollingTextBmp::Sur_x11() const { return x11_ && x11_->Montree(); }

bool TScrollingTextBmp::suivre_x11() {
  x11_a_jour_ = false;
  if (!x11_) return false;
  QWidget* fenetre = window();
  // At another factor the text is laid out again at its pixels, and the
  // window, of another size, is drawn whole.
  const bool autre_facteur = !bloc_.isNull() && !qFuzzyCompare(devicePixelRatioF(), echelle_);
  if (autre_facteur) rendre_bloc();
  if (!isVisible() || !en_vue_ || bloc_.isNull() || !fenetre->internalWinId()) {
    x11_->Cacher();
    en_avance_ = false;
    if (autre_facteur) update();
    return false;
  }
  if (!x11_->Montrer(static_cast<uint32_t>(fenetre->internalWinId()), place_x11())) {
    // Pixels of another kind: Qt draws it.
    x11_.reset();
    en_avance_ = false;
    update();
    return false;
  }
  if (x11_->Neuve() || autre_facteur) redessiner_x11();
  // Until the area or its window changes, a step needs no more of this.
  x11_a_jour_ = true;
  return true;
}

QRect TScrollingTextBmp::place_x11() const {
  // The area's pixels in the window, where Qt would paint it.
  const qreal k = echelle_;
  const QPointF o = QPointF(mapTo(window(), QPoint(0, 0))) * k;
  return {qRound(o.x()), qRound(o.y()), qRound(width() * k), qRound(height() * k)};
}

int TScrollingTextBmp::rang_x11(int decalage) const { return place_ecran(decalage, echelle_, 0); }

Defilement::Tailles TScrollingTextBmp::tailles_x11() const {
  const QSize zone = x11_->Place().size();
  return {zone.width(), zone.height(), bloc_.width(), bloc_.height()};
}

void TScrollingTextBmp::redessiner_x11() {
  if (!x11_ || !x11_->Montree() || bloc_.isNull()) return;
  // The steps held are dropped: drawn where the clock is now, and the next
  // ones handed over at once.
  const bool relancer = en_avance_;
  if (en_avance_) rattraper();
  en_avance_ = false;
  x11_->Executer(Defilement::Tout(tailles_x11(), rang_x11(Decalage())), bloc_);
  if (relancer && minuteur_.isActive()) minuteur_.start(0);
}

void TScrollingTextBmp::Attendre_x11() {
  if (x11_) x11_->Attendre_serveur();
}

bool TScrollingTextBmp::a_l_avance() const {
  return actif_ && en_vue_ && TimeDelay > 0 && ScrollStep > 0 && !bloc_.isNull() && x11_ && x11_->Montree() &&
         x11_->A_l_heure() && Horloge::temps_reel();
}

void TScrollingTextBmp::rattraper() {
  if (!actif_ || TimeDelay <= 0) return;
  const int64_t dus = (Horloge::maintenant() - origine_) / TimeDelay;
  if (dus <= pas_dus_) return;
  place_ = avance(place_, dus - pas_dus_);
  pas_dus_ = dus;
}

void TScrollingTextBmp::remplir() {
  if (!en_avance_) {
    // The server holds nothing yet: it stands where the area was drawn last.
    file_ = place_;
    pas_envoyes_ = pas_dus_;
    en_avance_ = true;
  }
  rattraper();
  const Defilement::Tailles tailles = tailles_x11();
  if (pas_envoyes_ < pas_dus_) {
    // Woken late: the server drew all it held and stands at file_; it goes
    // at once to where the clock is.
    x11_->Executer(Defilement::Pas(bandes_, tailles, rang_x11(decalage_de(file_)), rang_x11(Decalage())), bloc_);
    file_ = place_;
    pas_envoyes_ = pas_dus_;
  }
  const int64_t jusqua = pas_dus_ + Pas_d_avance;
  for (int64_t n = pas_envoyes_ + 1; n <= jusqua; ++n) {
    const int avant = decalage_de(file_);
    file_ = avance(file_, 1);
    x11_->Programmer(Defilement::Pas(bandes_, tailles, rang_x11(avant), rang_x11(decalage_de(file_))), bloc_,
                     Horloge::reel_pour(static_cast<double>(origine_ + n * TimeDelay)));
  }
  if (jusqua > pas_envoyes_) {
    x11_->Envoyer_programmes();
    pas_envoyes_ = jusqua;
  }
  // Woken again while a few steps are still held.
  const double reveil =
      static_cast<double>(origine_ + (pas_envoyes_ - Pas_de_reserve) * TimeDelay) - Horloge::maintenant_exact();
  minuteur_.start(std::max(1, static_cast<int>(std::ceil(reveil))));
}

void TScrollingTextBmp::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  suivre_x11();
}

void TScrollingTextBmp::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  suivre_x11();
}

void TScrollingTextBmp::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  suivre_x11();
}

void TScrollingTextBmp::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  suivre_x11();
}

void TScrollingTextBmp::paintEvent(QPaintEvent* e) {
  // The window or the screen around the area changed (its place in the
  // window, the factor): its X window follows.
  if (x11_) {
    x11_a_jour_ = false;
    QMetaObject::invokeMethod(this, [this] { suivre_x11(); }, Qt::QueuedConnection);
  }
  QPainter p(this);
  if (!p.isActive()) return;
  const QTransform vers_ecran = p.deviceTransform();
  const qreal k = vers_ecran.m11();
  if (bloc_.isNull() || vers_ecran.type() > QTransform::TxScale || !qFuzzyCompare(vers_ecran.m22(), k) ||
      !qFuzzyCompare(k, echelle_)) {
    peindre_mis_a_l_echelle(p, e->rect());
    return;
  }
  // From here on in the screen's pixels: the block's rows are copied as they
  // are, with no scaling, where a drawing of the block scaled to its place
  // would put them.
  const int d = Decalage();
  const int x0 = place_ecran(0, k, vers_ecran.dx());
  const int x1 = x0 + bloc_.width();
  const int y0 = place_ecran(d, k, vers_ecran.dy());
  const int y1 = y0 + bloc_.height();
  QRegion zone = p.paintEngine()->systemClip();
  if (zone.isEmpty()) zone = vers_ecran.mapRect(QRectF(e->rect())).toAlignedRect();
  p.setWorldTransform(vers_ecran.inverted());
  // One rectangle of the region at a time: clipped to a single rectangle, the
  // copies and fills are plain row copies.
  for (const QRect& r : zone) {
    p.setClipRect(r);
    const int haut = std::max(r.top(), y0), bas = std::min(r.bottom() + 1, y1);
    if (haut >= bas) {
      p.fillRect(r, Qt::black);
      continue;
    }
    if (r.top() < haut) p.fillRect(QRect(r.left(), r.top(), r.width(), haut - r.top()), Qt::black);
    if (bas <= r.bottom()) p.fillRect(QRect(r.left(), bas, r.width(), r.bottom() + 1 - bas), Qt::black);
    const int gauche = std::clamp(x0, r.left(), r.right() + 1), droite = std::clamp(x1, gauche, r.right() + 1);
    if (r.left() < gauche) p.fillRect(QRect(r.left(), haut, gauche - r.left(), bas - haut), Qt::black);
    if (droite <= r.right()) p.fillRect(QRect(droite, haut, r.right() + 1 - droite, bas - haut), Qt::black);
    if (gauche < droite)
      p.drawImage(QPoint(gauche, haut), bloc_, QRect(gauche - x0, haut - y0, droite - gauche, bas - haut));
  }
}

void TScrollingTextBmp::peindre_mis_a_l_echelle(QPainter& p, const QRect& zone) {
  // The screen's scale is not the block's (the window went to another
  // screen): the block is drawn scaled.
  p.fillRect(zone, Qt::black);
  if (bloc_.isNull()) return;
  const int d = Decalage();
  const QRect place = zone & QRect(QPoint(0, d), bloc_.size());
  if (place.isEmpty()) return;
  const QRect source = place.translated(0, -d);
  p.drawImage(place, bloc_,
              QRectF(source.x() * echelle_, source.y() * echelle_, source.width() * echelle_, source.height() * echelle_));
}

void TScrollingTextBmp::mouseMoveEvent(QMouseEvent* e) {
  emit souris_bouge();
  QWidget::mouseMoveEvent(e);
}
