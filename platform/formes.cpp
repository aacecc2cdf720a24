// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/formes.h"

#include "platform/scene.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {
// The screens, from the bottom one to the one in front.
std::vector<Forme*>& ecrans() {
  static std::vector<Forme*> liste;
  return liste;
}
}  // namespace

Forme::Forme(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
}

Forme::~Forme() {
  auto& liste = ecrans();
  auto i = std::find(liste.begin(), liste.end(), this);
  if (i == liste.end()) return;
  liste.erase(i);
  revoir_couvertures();
}

void Forme::En_plein_ecran() {
  Scene* scene = Scene::Instance();
  if (parentWidget() != scene->Ecran()) setParent(scene->Ecran(), Qt::Widget);
  setGeometry(scene->Ecran()->rect());
  // Shown only when asked: a screen does not come up with the stage.
  hide();
  if (!plein_ecran_) ecrans().insert(ecrans().begin(), this);
  plein_ecran_ = true;
}

namespace {
// A tool window of the stage stands at its place on the stage's screen.
void placer_sur_la_scene(QWidget* w, QPoint place, QSize client) {
  auto* scene = w->parentWidget() ? qobject_cast<Scene*>(w->parentWidget()->window()) : nullptr;
  if (!scene) return;
  const QRect boite = scene->Place_sur_bureau();
  QScreen* ecran = scene->Moniteur();
  w->move(ecran ? Place_outil(ecran->availableGeometry(), boite, place, client, Cadre_estime(ecran->devicePixelRatio()))
                : boite.topLeft() + place);
}
}  // namespace

void Forme::En_fenetre_outil(const QString& titre, QPoint place, QSize client) {
  Scene* scene = Scene::Instance();
  if (parentWidget() != scene) setParent(scene, windowFlags());
  if (!outil_)
    connect(scene, &Scene::ecran_deplace, this, [this] {
      if (isVisible()) placer_outil();
    });
  outil_ = true;
  place_outil_ = place;
  // At its place on the stage's screen, not as a window without parent.
  Habiller_outil(this, titre, client);
  placer_outil();
}

void Forme::placer_outil() { placer_sur_la_scene(this, place_outil_, size()); }

void Forme::setVisible(bool visible) {
  if (visible && !isVisible()) {
    if (plein_ecran_) Scene::Instance()->Ouvrir();
    if (outil_) placer_outil();
  }
  QWidget::setVisible(visible);
}

void Forme::Montrer() {
  show();
  raise();
  activateWindow();
  if (plein_ecran_) {
    Scene::Instance()->Ouvrir();
    setFocus(Qt::ActiveWindowFocusReason);
  }
  au_premier_plan();
}

void Forme::au_premier_plan() {
  if (!plein_ecran_) return;
  auto& liste = ecrans();
  liste.erase(std::find(liste.begin(), liste.end(), this));
  liste.push_back(this);
  revoir_couvertures();
}

void Forme::revoir_couvertures() {
  const auto& liste = ecrans();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    Forme* f = liste[i];
    bool couverte = false;
    for (std::size_t j = i + 1; j < liste.size() && !couverte; ++j)
      couverte = liste[j]->isVisible() && liste[j]->geometry().contains(f->geometry());
    if (couverte == f->couverte_) continue;
    f->couverte_ = couverte;
    emit f->couverture(couverte);
  }
}

void Forme::clavier_au_premier() {
  // The keyboard goes back to the screen in front, where it last was.
  const auto& liste = ecrans();
  for (auto i = liste.rbegin(); i != liste.rend(); ++i) {
    if (!(*i)->isVisible()) continue;
    QWidget* w = (*i)->focusWidget();
    (w && w->isVisible() ? w : *i)->setFocus(Qt::OtherFocusReason);
    return;
  }
}

bool Forme::event(QEvent* e) {
  const bool fait = QWidget::event(e);
  switch (e->type()) {
    // A screen shown comes in front.
    case QEvent::Show:
      au_premier_plan();
      break;
    case QEvent::Hide:
      if (plein_ecran_) {
        revoir_couvertures();
        if (!e->spontaneous()) clavier_au_premier();
      }
      break;
    // A tool window goes and comes back with the stage, never alone: one
    // minimised takes the stage with it, which hides it until the stage
    // comes back.
    case QEvent::WindowStateChange:
      if (outil_ && isMinimized())
        if (Scene* scene = Scene::Existante(); scene && !scene->isMinimized()) scene->showMinimized();
      break;
    default:
      break;
  }
  return fait;
}

bool Forme::focusNextPrevChild(bool next) {
  if (!plein_ecran_) return QWidget::focusNextPrevChild(next);
  QWidget* depart = QApplication::focusWidget();
  if (!depart || (depart != this && !isAncestorOf(depart))) depart = this;
  for (QWidget* w = depart;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == depart) break;
    if ((w == this || isAncestorOf(w)) && w->isVisible() && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      break;
    }
  }
  // Taken even where nothing else of the screen takes the keyboard.
  return true;
}

void Forme::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit souris_bouge();
}
