// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scrollingtextbmp.h"

#include "platform/dessin_defilement_x11.h"
#include "platform/horloge.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

TScrollingTextBmp::TScrollingTextBmp(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  minuteur_.setTimerType(Qt::PreciseTimer);
  connect(&minuteur_, &QTimer::timeout, this, &TScrollingTextBmp::suivre_horloge);
  x11_ = Dessin_x11::Ouvrir(this, bloc_);
  if (x11_) {
    x11_->A_redessiner = [this] { redessiner(); };
    x11_->En_panne = [this] { abandonner_x11(); };
  }
}

TScrollingTextBmp::~TScrollingTextBmp() = default;

void TScrollingTextBmp::Conteneur(QWidget* panneau) {
  conteneur_ = panneau;
  rendre_bloc();
  Recommencer();
}

void TScrollingTextBmp::rendre_bloc() {
  a_jour_ = false;
  bloc_.image = QImage();
  bloc_.bandes.clear();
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
  const qreal k = devicePixelRatioF();
  bloc_.echelle = k;
  hauteur_bloc_ = std::max(1, bas - haut);
  QImage& bloc = bloc_.image;
  bloc = QImage(qCeil(largeur * k), qCeil(hauteur_bloc_ * k), QImage::Format_RGB32);
  bloc.setDevicePixelRatio(k);
  bloc.fill(Qt::black);
  {
    QPainter p(&bloc);
    for (QWidget* w : elements)
      w->render(&p, QPoint(w->x(), w->y() - haut), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  // From here on its pixels are copied one for one onto the screen's.
  bloc.setDevicePixelRatio(1);
  trouver_bandes();
}

void TScrollingTextBmp::trouver_bandes() {
  const QImage& bloc = bloc_.image;
  std::vector<Bande>& bandes = bloc_.bandes;
  bandes.clear();
  const QRgb noir = qRgb(0, 0, 0);
  Bande b{};
  bool dans = false;
  for (int y = 0; y < bloc.height(); ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(bloc.constScanLine(y));
    int g = 0;
    while (g < bloc.width() && ligne[g] == noir) ++g;
    if (g == bloc.width()) {
      if (dans) bandes.push_back(b);
      dans = false;
      continue;
    }
    int d = bloc.width();
    while (ligne[d - 1] == noir) --d;
    if (!dans) b = Bande{y, y, g, d};
    dans = true;
    b.bas = y + 1;
    b.gauche = std::min(b.gauche, g);
    b.droite = std::max(b.droite, d);
  }
  if (dans) bandes.push_back(b);
}

void TScrollingTextBmp::Recommencer() {
  // The block's topmost item sits just below the bottom edge.
  place_ = {height(), true};
  if (!suivre()) tout();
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
  if (en_avance_) tout();
  actif_ = false;
  regler_minuteur();
}

void TScrollingTextBmp::En_vue(bool vue) {
  if (vue == en_vue_) return;
  en_vue_ = vue;
  // Back in view, the text stands where the clock says before it is seen.
  if (vue) suivre_horloge();
  // Out of view, its X window goes: the screen in front covers it.
  suivre();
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
  if (!a_jour_) suivre();
  if (a_l_avance()) {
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

void TScrollingTextBmp::marquer(int avant, int apres) {
  if (avant == apres || bloc_.image.isNull()) return;
  // After a change of the area or its factor the drawing follows first,
  // which may draw the whole area there.
  if (!a_jour_ || !qFuzzyCompare(devicePixelRatioF(), bloc_.echelle)) {
    if (suivre()) return;
  }
  if (en_avance_) {
    // After steps held there, the drawing stands elsewhere: the area is
    // drawn whole.
    en_avance_ = false;
    dessin_->Tout(apres);
    return;
  }
  dessin_->Pas(avant, apres);
}

bool TScrollingTextBmp::Sur_x11() const { return x11_ && dessin_ == x11_.get(); }

bool TScrollingTextBmp::suivre() {
  a_jour_ = false;
  // At another factor the text is laid out again at its pixels, and the
  // area drawn whole.
  bool entier = !bloc_.image.isNull() && !qFuzzyCompare(devicePixelRatioF(), bloc_.echelle);
  if (entier) rendre_bloc();
  Dessin_defilement* avant = dessin_;
  dessin_ = &qt_;
  if (x11_) {
    switch (x11_->Suivre(isVisible() && en_vue_)) {
      case Dessin_defilement::Etat::A_refaire:
        entier = true;
        [[fallthrough]];
      case Dessin_defilement::Etat::Pret:
        dessin_ = x11_.get();
        break;
      case Dessin_defilement::Etat::Eteint:
        break;
      case Dessin_defilement::Etat::Impossible:
        // Pixels of another kind: Qt draws it.
        x11_.reset();
        break;
    }
  }
  // Qt's drawing was left as it stood while the X window drew.
  if (dessin_ != avant && dessin_ == &qt_) entier = true;
  if (dessin_ == &qt_) en_avance_ = false;
  if (entier) tout();
  // Until the area or its window changes, a step needs no more of this.
  a_jour_ = true;
  return entier;
}

void TScrollingTextBmp::tout() {
  // The steps held are dropped: drawn where the clock is now, and the next
  // ones handed over at once.
  const bool relancer = en_avance_;
  if (en_avance_) rattraper();
  en_avance_ = false;
  dessin_->Tout(Decalage());
  if (relancer && minuteur_.isActive()) minuteur_.start(0);
}

void TScrollingTextBmp::redessiner() {
  if (!suivre()) tout();
}

void TScrollingTextBmp::abandonner_x11() {
  if (!x11_) return;
  qWarning("The rolling text's own connection to the X server failed; Qt draws it from now on.");
  // Dropped from the loop: this runs from within one of its own calls.
  dessin_ = &qt_;
  a_jour_ = false;
  if (en_avance_) rattraper();
  en_avance_ = false;
  QMetaObject::invokeMethod(this, [this] {
    x11_.reset();
    suivre();
  }, Qt::QueuedConnection);
  qt_.Tout(Decalage());
}

bool TScrollingTextBmp::a_l_avance() const {
  return actif_ && en_vue_ && TimeDelay > 0 && ScrollStep > 0 && !bloc_.image.isNull() && dessin_->A_l_avance() &&
         Horloge::temps_reel();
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
    // The drawing holds nothing yet: it stands where the area was drawn last.
    file_ = place_;
    pas_envoyes_ = pas_dus_;
    en_avance_ = true;
  }
  rattraper();
  if (pas_envoyes_ < pas_dus_) {
    // Woken late: the drawing did all it held and stands at file_; it goes
    // at once to where the clock is.
    dessin_->Pas(decalage_de(file_), Decalage());
    file_ = place_;
    pas_envoyes_ = pas_dus_;
  }
  const int64_t jusqua = pas_dus_ + Pas_d_avance;
  for (int64_t n = pas_envoyes_ + 1; n <= jusqua; ++n) {
    const int avant = decalage_de(file_);
    file_ = avance(file_, 1);
    dessin_->Programmer(avant, decalage_de(file_), Horloge::reel_pour(static_cast<double>(origine_ + n * TimeDelay)));
  }
  if (jusqua > pas_envoyes_) {
    dessin_->Envoyer();
    pas_envoyes_ = jusqua;
  }
  // Woken again while a few steps are still held.
  const double reveil =
      static_cast<double>(origine_ + (pas_envoyes_ - Pas_de_reserve) * TimeDelay) - Horloge::maintenant_exact();
  minuteur_.start(std::max(1, static_cast<int>(std::ceil(reveil))));
}

void TScrollingTextBmp::Attendre_x11() {
  if (x11_) x11_->Attendre();
}

void TScrollingTextBmp::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  suivre();
}

void TScrollingTextBmp::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  suivre();
}

void TScrollingTextBmp::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  suivre();
}

void TScrollingTextBmp::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  suivre();
}

void TScrollingTextBmp::paintEvent(QPaintEvent* e) {
  // The window or the screen around the area changed (its place in the
  // window, the factor): its X window follows.
  if (x11_) {
    a_jour_ = false;
    QMetaObject::invokeMethod(this, [this] { suivre(); }, Qt::QueuedConnection);
  }
  qt_.Peindre(e, Decalage());
}

void TScrollingTextBmp::mouseMoveEvent(QMouseEvent* e) {
  emit souris_bouge();
  QWidget::mouseMoveEvent(e);
}
