// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene.h"

#include "platform/boites.h"
#include "platform/controles.h"
#include "platform/etat_x11.h"
#include "platform/facteur_moniteur.h"
#include "platform/formes.h"
#include "platform/genres_fenetre.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QShortcut>
#include <QtMath>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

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

std::optional<QPoint> Place_sur_un_moniteur(const QRect& client, const QMargins& cadre, const QList<QRect>& zones) {
  const QRect fenetre = client.marginsAdded(cadre);
  const QRect* meilleure = nullptr;
  qint64 vue_max = 0;
  for (const QRect& z : zones) {
    const QRect vu = z.intersected(fenetre);
    const qint64 vue = vu.isEmpty() ? 0 : qint64(vu.width()) * vu.height();
    if (vue > vue_max) {
      vue_max = vue;
      meilleure = &z;
    }
  }
  if (!meilleure) return std::nullopt;
  // Along each side: pushed back in from the far edge, then from the near
  // one, so that a window larger than the zone keeps its title bar in it.
  auto axe = [](int debut, int longueur, int zone_debut, int zone_longueur) {
    return std::max(zone_debut, std::min(debut, zone_debut + zone_longueur - longueur));
  };
  const QPoint coin(axe(fenetre.x(), fenetre.width(), meilleure->x(), meilleure->width()),
                    axe(fenetre.y(), fenetre.height(), meilleure->y(), meilleure->height()));
  return coin + QPoint(cadre.left(), cadre.top());
}

double Facteur_plein_ecran(QSize pixels) {
  double k = 1;
  while (Taille.width() * (k + 0.5) <= pixels.width() && Taille.height() * (k + 0.5) <= pixels.height()) k += 0.5;
  return k;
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
  Definir_fenetre_des_boites(this);
  apres_deplacement_.setSingleShot(true);
  apres_deplacement_.setInterval(200);
  connect(&apres_deplacement_, &QTimer::timeout, this, [this] {
    if (retour_) {
      retour_ = false;
      if (!plein_ && !isMinimized()) revenir_en_place();
    } else {
      noter_place();
    }
    emit ecran_deplace();
  });
  demande_.setSingleShot(true);
  demande_.setInterval(400);
  connect(&demande_, &QTimer::timeout, this, &Scene::suivre_etat);
  connect(qApp, &QGuiApplication::screenRemoved, this, &Scene::ecran_retire);
  connect(qApp, &QGuiApplication::screenAdded, this, &Scene::ecran_ajoute);
  for (const QKeySequence& touche : {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
                                     QKeySequence(Qt::ALT | Qt::Key_Enter)}) {
    // A key held down repeats: full screen changes once for it all the same.
    auto* raccourci = new QShortcut(touche, this);
    raccourci->setAutoRepeat(false);
    connect(raccourci, &QShortcut::activated, this, &Scene::Basculer_plein_ecran);
  }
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
  return QRect(client_prevu(m), Taille);
}

QPoint Scene::client_prevu(QScreen* m) {
  const QMargins cadre = Cadre_estime(m->devicePixelRatio());
  return cadre_prevu(m).topLeft() + QPoint(cadre.left(), cadre.top());
}

QRect Scene::cadre_prevu(QScreen* m) {
  const QMargins cadre = Cadre_estime(m->devicePixelRatio());
  return QRect(Place_centree(m->availableGeometry(), Taille, cadre), Taille.grownBy(cadre));
}

bool Scene::Plein_ecran() const { return plein_; }

void Scene::Basculer_plein_ecran() {
  // The way is chosen from where the stage last settled: the state the
  // window system reports may still be the one before a toggle under way.
  demande_.start();
  if (plein_) {
    plein_ = false;
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    vers_fenetre();
    return;
  }
  noter_place();
  // The window is readied before the window manager is asked: the limits of
  // a window of fixed size go, and the monitor and the windows on it take
  // their new factor, the tool windows included, while the stage is not yet
  // full screen.
  plein_ = true;
  vers_plein_ecran();
  showFullScreen();
}

void Scene::liberer_taille() {
  setMinimumSize(Taille);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Scene::vers_plein_ecran(bool couvrir) {
  liberer_taille();
  suivre_moniteur(couvrir);
}

void Scene::suivre_moniteur(bool couvrir) {
  if (!plein_) return;
  QScreen* m = Moniteur();
  if (!m) return;
  if (m != moniteur_suivi_) {
    disconnect(suivi_taille_);
    moniteur_suivi_ = m;
    suivi_taille_ = connect(m, &QScreen::geometryChanged, this, [this] {
      QMetaObject::invokeMethod(this, [this] { suivre_moniteur(); }, Qt::QueuedConnection);
    });
  }
  ajuster_facteur(m);
  // Without a window manager nobody else gives the window its new size.
  if (couvrir) Couvrir_moniteur(this, m);
}

void Scene::ajuster_facteur(QScreen* m) {
  // Where the factor cannot change, the screen stays at the window's size,
  // centred on black.
  if (!Facteur_moniteur_changeable()) return;
  if (moniteur_agrandi_ && moniteur_agrandi_ != m) rendre_facteur();
  const double k = Facteur_moniteur(m);
  const QSize pixels(qRound(m->geometry().width() * k), qRound(m->geometry().height() * k));
  const double plein = Facteur_plein_ecran(pixels);
  if (qFuzzyCompare(plein, k)) return;
  if (!moniteur_agrandi_) {
    moniteur_agrandi_ = m;
    facteur_en_fenetre_ = k;
  }
  Changer_facteur_moniteur(m, plein, this);
  Revoir_polices();
}

void Scene::rendre_facteur() {
  if (!moniteur_agrandi_) return;
  QScreen* m = moniteur_agrandi_;
  moniteur_agrandi_ = nullptr;
  Changer_facteur_moniteur(m, facteur_en_fenetre_, this);
  Revoir_polices();
}

void Scene::vers_fenetre() {
  rendre_facteur();
  disconnect(suivi_taille_);
  moniteur_suivi_ = nullptr;
  setFixedSize(Taille);
  // A window manager puts the window back where it stood before full
  // screen, or thereabouts, in moves of its own: it is placed now, and once
  // more when they are over.
  retour_ = true;
  revenir_en_place();
  apres_deplacement_.start();
}

namespace {
// A rectangle of each monitor: its whole (geometry) or what the panels
// leave free (availableGeometry).
QList<QRect> zones(QRect (QScreen::*zone)() const = &QScreen::geometry) {
  QList<QRect> z;
  for (const QScreen* m : QGuiApplication::screens()) z.append((m->*zone)());
  return z;
}
}  // namespace

QPoint Scene::place_de_retour() const {
  if (place_connue_) {
    // The monitors as they were: exactly where it stood, wherever that was.
    if (zones() == moniteurs_en_fenetre_) return place_en_fenetre_;
    // Changed: wholly on the monitor that shows most of it.
    if (const auto place = Place_sur_un_moniteur(QRect(place_en_fenetre_, Taille), cadre_en_fenetre_, zones(&QScreen::availableGeometry)))
      return *place;
  }
  // On no monitor any more, or never a window: centred on the stage's monitor.
  QScreen* m = Moniteur();
  return m ? client_prevu(m) : QPoint();
}

void Scene::revenir_en_place() {
  // The client area's place, whatever frame the window manager draws.
  const QRect voulu(place_de_retour(), Taille);
  if (geometry() != voulu) setGeometry(voulu);
}

void Scene::cacher_outils() {
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isWindow() || !w->isVisible() || !qobject_cast<Forme*>(w)) continue;
    outils_caches_.append(w);
    w->hide();
  }
}

void Scene::rendre_outils() {
  const auto outils = std::exchange(outils_caches_, {});
  for (const QPointer<QWidget>& w : outils) {
    if (!w) continue;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
  }
}

void Scene::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates avant = static_cast<QWindowStateChangeEvent*>(e)->oldState();
  const Qt::WindowStates apres = windowState();
  const bool etait_reduite = avant & Qt::WindowMinimized, reduite = apres & Qt::WindowMinimized;
  if (reduite && !etait_reduite) cacher_outils();
  if (!reduite && etait_reduite) rendre_outils();
  // Full screen or back, asked by the window manager. A window minimised
  // from full screen is not taken out of it; while a toggle of the keys is
  // under way, the window manager may still report the state before it, so
  // the state is read once it is over.
  if (!reduite && !demande_.isActive()) suivre_etat();
}

void Scene::suivre_etat() {
  if (isMinimized()) return;
  const bool plein = windowState() & Qt::WindowFullScreen;
  if (plein == plein_) return;
  plein_ = plein;
  // Made full screen by the window manager, the stage gets the monitor's
  // size from it, now that its limits are gone: a size asked of its own
  // would take it out of full screen again. It takes in the program's
  // pixels the size it has, at the monitor's new factor.
  if (plein) {
    vers_plein_ecran(false);
    Reprendre_geometrie(this);
  } else {
    vers_fenetre();
  }
}

void Scene::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  noter_place();
  if (suivi_fenetre_ || !windowHandle()) return;
  suivi_fenetre_ = true;
  suivi_etat_efface_ = Suivre_etat_efface(this);
  // The monitor under a full-screen stage went, or the stage was sent to
  // another one: the factor and the stage fit the one it is on now.
  connect(windowHandle(), &QWindow::screenChanged, this, [this] {
    QMetaObject::invokeMethod(this, [this] { suivre_moniteur(); }, Qt::QueuedConnection);
  });
}

void Scene::ecran_retire(QScreen* m) {
  if (m == moniteur_suivi_) {
    disconnect(suivi_taille_);
    moniteur_suivi_ = nullptr;
  }
  if (m != moniteur_agrandi_) return;
  // Qt keeps a monitor's factor by its name: if it comes back, it comes back
  // at the window's factor.
  moniteur_agrandi_ = nullptr;
  nom_a_rendre_ = m->name();
  facteur_a_rendre_ = facteur_en_fenetre_;
}

void Scene::ecran_ajoute(QScreen* m) {
  if (!nom_a_rendre_.isEmpty() && m->name() == nom_a_rendre_) {
    nom_a_rendre_.clear();
    Changer_facteur_moniteur(m, facteur_a_rendre_, nullptr);
    Revoir_polices();
  }
  if (plein_) QMetaObject::invokeMethod(this, [this] { suivre_moniteur(); }, Qt::QueuedConnection);
}

void Scene::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  centrer_ecran();
  deplace();
}

void Scene::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Kept once the window has stood still a moment: a window manager making
  // the stage full screen may first move it, then say so.
  deplace();
}

void Scene::noter_place() {
  if (plein_ || retour_ || windowState() != Qt::WindowNoState || !isVisible()) return;
  place_en_fenetre_ = geometry().topLeft();
  place_connue_ = true;
  cadre_en_fenetre_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  moniteurs_en_fenetre_ = zones();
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
