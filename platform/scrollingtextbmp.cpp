// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scrollingtextbmp.h"

#include "platform/horloge.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <climits>

TScrollingTextBmp::TScrollingTextBmp(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  minuteur_.setTimerType(Qt::PreciseTimer);
  connect(&minuteur_, &QTimer::timeout, this, &TScrollingTextBmp::suivre_horloge);
}

void TScrollingTextBmp::Conteneur(QWidget* panneau) {
  conteneur_ = panneau;
  rendre_bloc();
  Recommencer();
}

void TScrollingTextBmp::rendre_bloc() {
  bloc_ = QImage();
  gauche_ = droite_ = 0;
  haut_premier_ = 0;
  bas_dernier_ = 0;
  if (!conteneur_) return;

  // The panel itself is never shown, so its children count as visible when
  // they would be on showing it.
  std::vector<QWidget*> elements;
  int haut = INT_MAX, bas = INT_MIN, gauche = INT_MAX, droite = INT_MIN;
  for (QObject* o : conteneur_->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || w->isHidden()) continue;
    elements.push_back(w);
    haut = std::min(haut, w->geometry().top());
    bas = std::max(bas, w->geometry().top() + w->height());
    gauche = std::min(gauche, w->x());
    droite = std::max(droite, w->x() + w->width());
  }
  if (elements.empty()) return;
  haut_premier_ = haut;
  bas_dernier_ = bas;
  gauche_ = std::max(0, gauche);
  droite_ = droite;

  // Drawn once: each step only moves this picture, the text is never laid out again.
  // At the screen's own resolution, so that text drawn larger stays sharp.
  const int largeur = std::max({1, conteneur_->width(), width()});
  const qreal echelle = devicePixelRatioF();
  bloc_ = QImage(qCeil(largeur * echelle), qCeil(std::max(1, bas - haut) * echelle), QImage::Format_RGB32);
  bloc_.setDevicePixelRatio(echelle);
  bloc_.fill(Qt::black);
  QPainter p(&bloc_);
  for (QWidget* w : elements)
    w->render(&p, QPoint(w->x(), w->y() - haut), QRegion(),
              QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void TScrollingTextBmp::Recommencer() {
  // The block's topmost item sits just below the bottom edge.
  decalage_ = height();
  au_depart_ = true;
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
  actif_ = false;
  regler_minuteur();
}

void TScrollingTextBmp::En_vue(bool vue) {
  if (vue == en_vue_) return;
  en_vue_ = vue;
  // Back in view, the text stands where the clock says before it is seen.
  if (vue) suivre_horloge();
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
  const int64_t dus = (Horloge::maintenant() - origine_) / TimeDelay;
  const int64_t retard = dus - pas_dus_;
  pas_dus_ = std::max(dus, pas_dus_);
  Avancer(retard);
  if (minuteur_.isActive() && minuteur_.interval() != Horloge::reel(TimeDelay))
    minuteur_.setInterval(Horloge::reel(TimeDelay));
}

int TScrollingTextBmp::Decalage() const {
  // The panel may be handed over before the area has its size: a block still
  // waiting at the start keeps just below the bottom edge, whatever it is.
  return au_depart_ ? height() : decalage_;
}

void TScrollingTextBmp::Pas() { Avancer(1); }

void TScrollingTextBmp::Avancer(int64_t pas) {
  if (pas <= 0 || ScrollStep <= 0) return;
  // The same places as that many single steps: down to the restart, then
  // whole rolls are skipped, then the rest of the last roll.
  const int64_t d = Decalage();
  const int64_t h = Hauteur_bloc();
  const int64_t avant_retour = (d + h + ScrollStep - 1) / ScrollStep;  // steps until the restart
  if (pas < avant_retour) {
    const int64_t dy = pas * ScrollStep;
    decalage_ = static_cast<int>(d - dy);
    au_depart_ = false;
    if (dy >= height()) {
      update();
      return;
    }
    // Moving the pixels already drawn leaves only the uncovered rows to
    // paint; only the rows and columns the block covers need moving, the
    // rows it has just left included.
    const QRect couvert(gauche_, decalage_, droite_ - gauche_, static_cast<int>(dy + h));
    const QRect zone = couvert & rect();
    if (!zone.isEmpty()) scroll(0, static_cast<int>(-dy), zone);
    return;
  }
  // Once the last item has left the top the roll begins again.
  pas -= avant_retour;
  Recommencer();
  const int64_t tour = (height() + h + ScrollStep - 1) / ScrollStep;  // steps of a whole roll
  pas = tour > 0 ? pas % tour : 0;
  if (pas > 0) {
    decalage_ = static_cast<int>(height() - pas * ScrollStep);
    au_depart_ = false;
  }
}

void TScrollingTextBmp::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::black);
  if (bloc_.isNull()) return;
  const int d = Decalage();
  const QRect place = e->rect() & QRect(QPoint(0, d), bloc_.size());
  if (place.isEmpty()) return;
  // The source is in the block's own pixels.
  const qreal echelle = bloc_.devicePixelRatio();
  const QRect source = place.translated(0, -d);
  p.drawImage(place, bloc_,
              QRectF(source.x() * echelle, source.y() * echelle, source.width() * echelle, source.height() * echelle));
}

void TScrollingTextBmp::mouseMoveEvent(QMouseEvent* e) {
  emit souris_bouge();
  QWidget::mouseMoveEvent(e);
}
