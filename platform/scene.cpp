// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene.h"

#include "platform/controles.h"
#include "platform/facteur_moniteur.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QShortcut>
#include <QtMath>
#include <QTimer>

#include <algorithm>

namespace {
constexpr QSize Taille(800, 600);

Scene* scene = nullptr;

void fond_noir(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::black);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}
}  // namespace

QPoint Place_centree(const QRect& zone, QSize client, const QMargins& cadre) {
  auto axe = [](int debut, int taille, int longueur) { return debut + std::max(0, (taille - longueur) / 2); };
  return {axe(zone.x(), zone.width(), client.width() + cadre.left() + cadre.right()),
          axe(zone.y(), zone.height(), client.height() + cadre.top() + cadre.bottom())};
}

double Facteur_plein_ecran(QSize pixels) {
  double k = 1;
  while (Taille.width() * (k + 0.5) <= pixels.width() && Taille.height() * (k + 0.5) <= pixels.height()) k += 0.5;
  return k;
}

QMargins Cadre_estime(qreal ratio) {
  const int barre = qCeil(40 / ratio), bord = qCeil(4 / ratio);
  return {bord, barre, bord, bord};
}

Scene* Scene::Instance() {
  if (!scene) scene = new Scene;
  return scene;
}

Scene* Scene::Existante() { return scene; }

void Scene::Detruire() { delete scene; }

Scene::Scene() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("Scene"));
  setWindowTitle(QStringLiteral("KADRO"));
  setWindowIcon(QIcon(QStringLiteral(":/assets/icone_kadro_128.png")));
  fond_noir(this);
  ecran_ = new QWidget(this);
  ecran_->setObjectName(QStringLiteral("Ecran"));
  ecran_->setGeometry(QRect(QPoint(0, 0), Taille));
  fond_noir(ecran_);
  en_fenetre();
  apres_deplacement_.setSingleShot(true);
  apres_deplacement_.setInterval(200);
  connect(&apres_deplacement_, &QTimer::timeout, this, &Scene::ecran_deplace);
  for (const QKeySequence& touche : {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
                                     QKeySequence(Qt::ALT | Qt::Key_Enter)})
    connect(new QShortcut(touche, this), &QShortcut::activated, this, &Scene::Basculer_plein_ecran);
}

Scene::~Scene() {
  if (scene == this) scene = nullptr;
}

void Scene::en_fenetre() {
  // An ordinary window of the desktop that keeps the screen's size: it can
  // be moved, minimised and closed, not stretched.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Taille);
}

QScreen* Scene::Moniteur() const {
  if (placee_ && screen()) return screen();
  return moniteur_ ? moniteur_ : Moniteur_du_pointeur();
}

QScreen* Scene::Moniteur_du_pointeur() {
  QScreen* ecran = QGuiApplication::screenAt(QCursor::pos());
  return ecran ? ecran : QGuiApplication::primaryScreen();
}

void Scene::placer() {
  moniteur_ = Moniteur();
  placee_ = true;
  if (!moniteur_) {
    show();
    return;
  }
  // A monitor of exactly the screen's size is the game's screen: the stage
  // covers it whole, panels included.
  if (moniteur_->geometry().size() == Taille) {
    setGeometry(moniteur_->geometry());
    Basculer_plein_ecran();
    return;
  }
  move(cadre_prevu(moniteur_).topLeft());
  show();
}

void Scene::Ouvrir() {
  if (!placee_)
    placer();
  else if (!isVisible())
    show();
  raise();
  activateWindow();
}

QRect Scene::Place_sur_bureau() const {
  if (placee_ && isVisible()) return QRect(ecran_->mapToGlobal(QPoint(0, 0)), Taille);
  QScreen* m = Moniteur();
  if (!m) return QRect(QPoint(0, 0), Taille);
  if (m->geometry().size() == Taille) return m->geometry();
  const QMargins cadre = Cadre_estime(m->devicePixelRatio());
  return QRect(cadre_prevu(m).topLeft() + QPoint(cadre.left(), cadre.top()), Taille);
}

QRect Scene::cadre_prevu(QScreen* m) {
  const QMargins cadre = Cadre_estime(m->devicePixelRatio());
  return QRect(Place_centree(m->availableGeometry(), Taille, cadre), Taille.grownBy(cadre));
}

bool Scene::Plein_ecran() const { return windowState() & Qt::WindowFullScreen; }

void Scene::Basculer_plein_ecran() {
  if (Plein_ecran()) {
    rendre_facteur();
    showNormal();
    setFixedSize(Taille);
    // Without a window manager the window comes back by itself.
    if (!place_en_fenetre_.isNull()) move(place_en_fenetre_);
    return;
  }
  place_en_fenetre_ = isVisible() ? pos() : QPoint();
  setMinimumSize(Taille);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (QScreen* m = Moniteur()) {
    agrandir(m);
    setGeometry(m->geometry());
  }
  showFullScreen();
}

void Scene::agrandir(QScreen* m) {
  const double k = Facteur_moniteur(m);
  const QSize pixels(qRound(m->geometry().width() * k), qRound(m->geometry().height() * k));
  const double plein = Facteur_plein_ecran(pixels);
  if (plein <= k) return;
  moniteur_agrandi_ = m;
  facteur_en_fenetre_ = k;
  Changer_facteur_moniteur(m, plein, this);
  Revoir_polices();
}

void Scene::rendre_facteur() {
  if (!moniteur_agrandi_) return;
  QScreen* m = moniteur_agrandi_;
  moniteur_agrandi_ = nullptr;
  // A monitor unplugged meanwhile took its factor with it.
  if (!QGuiApplication::screens().contains(m)) return;
  Changer_facteur_moniteur(m, facteur_en_fenetre_, this);
  Revoir_polices();
}

void Scene::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Out of full screen, through the keys or the window manager: the monitor
  // is drawn at the window's factor again.
  if (e->type() == QEvent::WindowStateChange && !Plein_ecran()) rendre_facteur();
}

void Scene::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  centrer_ecran();
  deplace();
}

void Scene::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  deplace();
}

void Scene::deplace() {
  emit ecran_deplace();
  // A window manager answers a change of the stage with several moves in a
  // row, and may still be busy with the tool windows' earlier moves: once it
  // has been quiet a moment, they are placed once more.
  apres_deplacement_.start();
}

void Scene::centrer_ecran() {
  ecran_->move(std::max(0, (width() - Taille.width()) / 2), std::max(0, (height() - Taille.height()) / 2));
}

void Scene::closeEvent(QCloseEvent* e) {
  // Closed by the desktop: the game ends as through its Quitter.
  e->accept();
  QCoreApplication::exit(0);
}
