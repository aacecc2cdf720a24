// SPDX-License-Identifier: GPL-3.0-or-later
// The rolling text drawn k times larger (QT_SCALE_FACTOR=k, as the launcher
// sets it on a large desktop): by default 1.5, and again at 1, 2, 2.5 and 3
// (KADRO_TEST_ECHELLE, set by CTest). A step repaints only the bands of the
// block, where they were and where they are now; what the window then holds
// must be, pixel for pixel, what a full drawing of the area gives at the same
// place: through bands entering at the bottom, leaving at the top, the
// restart, and late ticks that take several steps at once.
// With KADRO_TEST_X11 set, the same on an X server (the program started on
// one of its own by CTest), where the area is a window of its own drawn by
// the server: what the server shows must be what Qt would draw, and stay so
// through covering windows, screens in front and the area hidden; when that
// window's connection fails, Qt draws it and it rolls on. CTest runs it once
// more with the X server named by -display alone.

#include "platform/controles.h"
#include "platform/horloge.h"
#include "platform/plateforme.h"
#include "platform/scrollingtextbmp.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <QtMath>
#include <QtTest>

#include <xcb/xcb.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
double Echelle = 1.5;
bool Sur_x11 = false;

// The area's pixels in the window: where Qt paints it, and the size of its
// own window on an X server.
QRect zone_ecran(const QWidget* w) {
  const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
  return {qRound(p.x() * Echelle), qRound(p.y() * Echelle), qRound(w->width() * Echelle), qRound(w->height() * Echelle)};
}

// What the X server shows of a rectangle of a window, its children included.
QImage capture_x11(WId fenetre, const QRect& r) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  xcb_get_image_reply_t* rep = xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(fenetre), int16_t(r.x()), int16_t(r.y()),
                       uint16_t(r.width()), uint16_t(r.height()), ~0u),
      nullptr);
  if (!rep) return {};
  QImage image(xcb_get_image_data(rep), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
  QImage copie = image.copy();
  std::free(rep);
  return copie;
}

// The title screen's area and introduction text, with two pictures of our
// own whose edge rows are not black: a bar on top of the block and stripes
// at its bottom, of odd heights, so that a row lost or doubled where the
// scale rounds shows.
struct Titre {
  QWidget fenetre;
  QWidget* panneau;
  TScrollingTextBmp* texte;

  Titre() {
    fenetre.resize(800, 600);
    fenetre.setStyleSheet("background: #208040;");
    panneau = Panneau(&fenetre, "Panel1", QRect(144, 72, 497, 321), Qt::black, Qt::white, Arial(19));
    panneau->hide();
    auto ligne = [this](QPoint place, int hauteur, const char* texte) {
      Libelle(panneau, "", place, Qt::white, Arial(hauteur), QString::fromUtf8(texte), Qt::black);
    };
    ligne({88, 8}, 29, "Bienvenue dans KADRO");
    ligne({96, 64}, 16, "KADRO est un jeu de mots, à 1 ou 2 joueurs");
    ligne({80, 104}, 16, "Il vous faudra trouver des mots de 6,7 ou 8 lettres");
    ligne({72, 144}, 16, "parmi plus de 20 000 mots en un minimum de temps");
    ligne({40, 208}, 16, "N'oubliez pas de consulter l'aide pour connaître la règle du jeu");
    ligne({176, 248}, 19, "Bonne Chance !!");
    ligne({184, 320}, 19, "Une réalisation :");
    Image(panneau, "Image4", QRect(200, 352, 113, 89), QStringLiteral(":/assets/logo_petit.jpg"));
    QPixmap barre(41, 5);
    barre.fill(QColor(250, 200, 40));
    Image(panneau, "barre", QRect(20, 8, 41, 5), {})->setPixmap(barre);
    QImage rayures(61, 31, QImage::Format_RGB32);
    for (int y = 0; y < rayures.height(); ++y)
      for (int x = 0; x < rayures.width(); ++x) rayures.setPixel(x, y, y % 2 ? qRgb(40, 90, 250) : qRgb(250, 250, 250));
    Image(panneau, "rayures", QRect(330, 410, 61, 31), {})->setPixmap(QPixmap::fromImage(rayures));

    texte = new TScrollingTextBmp(&fenetre);
    texte->setGeometry(144, 72, 497, 321);
    fenetre.show();
  }
  // Handed the panel once shown, as the title screen does before its window
  // is on the screen or after: either way the block is drawn at the screen's scale.
  void preparer() { texte->Conteneur(panneau); }
};

// The pixels wholly inside the area, as the window holds them and as a full
// drawing of the area gives them.
// Pixels under exclu (in the area's pixels) left out. On an X server, the
// area has a window of its own there unless par_qt.
QString ecart(Titre& t, const QRect& exclu = {}, bool par_qt = false) {
  const QImage plein = t.texte->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage vu, attendu;
  if (Sur_x11) {
    // What the server shows, the area's whole window.
    if (t.texte->Sur_x11() == par_qt)
      return par_qt ? QStringLiteral("the area still has a window on the X server")
                    : QStringLiteral("the area has no window on the X server");
    t.texte->Attendre_x11();
    const QRect zone = zone_ecran(t.texte);
    vu = capture_x11(t.fenetre.winId(), zone);
    attendu = plein.copy(0, 0, zone.width(), zone.height());
  } else {
    // The window's own pixels, as its backing store holds them (the offscreen
    // screen's capture keeps only 800 x 600 of them).
    const auto* tampon = dynamic_cast<const QImage*>(t.fenetre.backingStore()->paintDevice());
    if (!tampon) return QStringLiteral("no picture behind the window");
    const QImage ecran = tampon->convertToFormat(QImage::Format_RGB32);
    const int l = qFloor(t.texte->width() * Echelle), h = qFloor(t.texte->height() * Echelle);
    vu = ecran.copy(qRound(t.texte->x() * Echelle), qRound(t.texte->y() * Echelle), l, h);
    attendu = plein.copy(0, 0, l, h);
  }
  const int l = vu.width(), h = vu.height();
  if (attendu.size() != vu.size()) return QStringLiteral("%1x%2 pixels shown, %3x%4 drawn").arg(l).arg(h).arg(attendu.width()).arg(attendu.height());
  if (vu == attendu) return {};
  int n = 0, premiere = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x)
      if (vu.pixel(x, y) != attendu.pixel(x, y) && !exclu.contains(x, y)) {
        ++n;
        if (premiere < 0) premiere = y;
      }
  if (n == 0) return {};
  return QStringLiteral("offset %1: %2 pixels differ, the first on row %3").arg(t.texte->Decalage()).arg(n).arg(premiere);
}

// The same, but for what a window of the desktop covers of the area.
QString ecart_hors(Titre& t, const QWidget& dessus) {
  const QRect g = dessus.frameGeometry().translated(-t.texte->mapToGlobal(QPoint(0, 0)));
  const QRect exclu(qFloor(g.x() * Echelle) - 1, qFloor(g.y() * Echelle) - 1, qCeil(g.width() * Echelle) + 2,
                    qCeil(g.height() * Echelle) + 2);
  return ecart(t, exclu);
}

// The offset, between plus_haut and plus_bas, at which vu (what the X
// server shows of the area) is what a full drawing of the block there gives:
// between and after the steps the server holds, the area must show one whole
// place of the block. INT_MIN when none fits.
int place_vue(Titre& t, const QImage& vu, int plus_haut, int plus_bas) {
  const QRect zone = zone_ecran(t.texte);
  for (int d = plus_haut; d <= plus_bas; ++d) {
    QImage attendu(zone.size(), QImage::Format_RGB32);
    attendu.fill(Qt::black);
    QPainter p(&attendu);
    p.drawImage(0, d >= 0 ? qRound(d * Echelle) : -qRound(-d * Echelle), t.texte->Bloc());
    p.end();
    if (vu == attendu) return d;
  }
  return INT_MIN;
}

// The X windows inside the window fenetre, as the server has them.
std::vector<xcb_window_t> fenetres_dans(WId fenetre) {
  xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  std::vector<xcb_window_t> enfants;
  if (auto* arbre = xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(fenetre)), nullptr)) {
    const xcb_window_t* e = xcb_query_tree_children(arbre);
    enfants.assign(e, e + xcb_query_tree_children_length(arbre));
    std::free(arbre);
  }
  return enfants;
}

// A window of the desktop, red, over part of the title's area.
struct Fenetre_dessus : QWidget {
  Fenetre_dessus() {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setStyleSheet("background: #c03030;");
    setGeometry(300, 150, 200, 120);
    show();
  }
};

// The region of each repaint of the area.
class Repeints : public QObject {
public:
  QRegion zone;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) zone += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};
}  // namespace

class TestDefilementEchelle : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), Echelle);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 600));
  }

  void bandes();
  void pasAPas();
  void sauts_data();
  void sauts();
  void repeintSeulementLesBandes();
  void fenetreDessus();
  void ecranDevant();
  void pasTenusParLeServeur();
  void fenetreX11Detruite();
  void connexionX11Perdue_data();
  void connexionX11Perdue();
};

void TestDefilementEchelle::bandes() {
  // One band a line of text, one for the pictures at the bottom; the bar on
  // top shares the first line's rows.
  Titre t;
  t.preparer();
  const auto& b = t.texte->Bandes();
  QCOMPARE(int(b.size()), 8);
  // In the screen's pixels, ordered, apart, each within the block.
  for (size_t i = 0; i < b.size(); ++i) {
    QVERIFY(b[i].haut < b[i].bas);
    QVERIFY(b[i].gauche < b[i].droite);
    if (i > 0) QVERIFY(b[i - 1].bas < b[i].haut);
  }
  QCOMPARE(b.front().haut, 0);  // the bar's first row
  QCOMPARE(b.back().bas, qCeil(t.texte->Hauteur_bloc() * Echelle));  // the stripes' last row
}

// Where each band of the block stands against the area's top and bottom
// edges, the block's top at the area's offset d: a step that changes it
// brings a band in or out of view, or cuts it anew.
QByteArray bords_des_bandes(const Titre& t, int d) {
  const int y = d >= 0 ? qRound(d * Echelle) : -qRound(-d * Echelle);
  const int h = zone_ecran(t.texte).height();
  QByteArray etat;
  for (const auto& b : t.texte->Bandes())
    etat += char('a' + (y + b.haut < 0) + 2 * (y + b.bas <= 0) + 4 * (y + b.haut >= h) + 8 * (y + b.bas > h));
  return etat;
}

void TestDefilementEchelle::pasAPas() {
  // Every single step of a whole roll and past the restart, as the timer
  // takes them, each drawn before the next.
  // On an X server each step is a plan of copies from the block and black
  // fills, carried out by the server; the plans are checked at every step
  // and every factor on their own (tst_plan_defilement), and Qt's drawing
  // at every step offscreen. What the server adds does not change from one
  // step to the next, except where a band crosses an edge of the area: so
  // there, the steps where a band crosses an edge, the step after each
  // (the other rounding at a half factor), and every ninth step besides.
  Titre t;
  QVERIFY(QTest::qWaitForWindowExposed(&t.fenetre));
  t.preparer();
  QCoreApplication::processEvents();
  const int tour = t.texte->height() + t.texte->Hauteur_bloc();
  QByteArray bords = bords_des_bandes(t, t.texte->Decalage());
  bool apres_un_bord = false;
  int vus = 0;
  for (int i = 1; i <= tour + 40; ++i) {
    t.texte->Pas();
    QCoreApplication::processEvents();
    const QByteArray maintenant = bords_des_bandes(t, t.texte->Decalage());
    const bool bord = maintenant != bords;
    bords = maintenant;
    const bool voir = !Sur_x11 || bord || apres_un_bord || i % 9 == 0 || i == tour + 40;
    apres_un_bord = bord;
    if (!voir) continue;
    ++vus;
    const QString e = ecart(t);
    QVERIFY2(e.isEmpty(), qPrintable(QStringLiteral("step %1, %2").arg(i).arg(e)));
  }
  qInfo("%d steps of %d checked", vus, tour + 40);
}

void TestDefilementEchelle::sauts_data() {
  QTest::addColumn<int>("avant");  // single steps first
  QTest::addColumn<int>("saut");   // then this many at once, drawn
  QTest::addColumn<int>("fois");   // repeated
  // A roll is 321 + 433 = 754 steps; the block enters at step 1 and its
  // last row leaves at step 754.
  QTest::newRow("2 and 3 steps at a time") << 0 << 2 << 20;
  QTest::newRow("entering by 7") << 0 << 7 << 10;
  QTest::newRow("leaving the top by 5") << 420 << 5 << 70;
  QTest::newRow("across the restart by 9") << 700 << 9 << 12;
  QTest::newRow("more than the area's height") << 100 << 350 << 6;
  QTest::newRow("whole rolls and a bit") << 30 << 754 * 3 + 17 << 4;
}

void TestDefilementEchelle::sauts() {
  QFETCH(int, avant);
  QFETCH(int, saut);
  QFETCH(int, fois);
  Titre t;
  QVERIFY(QTest::qWaitForWindowExposed(&t.fenetre));
  t.preparer();
  QCoreApplication::processEvents();
  for (int i = 0; i < avant; ++i) t.texte->Pas();
  QCoreApplication::processEvents();
  // On an X server, the jumps chosen as the steps are above.
  QByteArray bords = bords_des_bandes(t, t.texte->Decalage());
  bool apres_un_bord = false;
  for (int i = 1; i <= fois; ++i) {
    t.texte->Avancer(saut);
    QCoreApplication::processEvents();
    const QByteArray maintenant = bords_des_bandes(t, t.texte->Decalage());
    const bool bord = maintenant != bords;
    bords = maintenant;
    const bool voir = !Sur_x11 || bord || apres_un_bord || i % 9 == 0 || i == fois;
    apres_un_bord = bord;
    if (!voir) continue;
    const QString e = ecart(t);
    QVERIFY2(e.isEmpty(), qPrintable(QStringLiteral("jump %1, %2").arg(i).arg(e)));
  }
}

void TestDefilementEchelle::repeintSeulementLesBandes() {
  // With the block's top at the area's top, a step repaints the rows of its
  // bands and no gap between them.
  Titre t;
  QVERIFY(QTest::qWaitForWindowExposed(&t.fenetre));
  t.preparer();
  t.texte->Avancer(320);  // the block's top at row 1, then 0
  QCoreApplication::processEvents();
  Repeints r;
  t.texte->installEventFilter(&r);
  t.texte->Pas();
  QCoreApplication::processEvents();
  if (Sur_x11) {
    // The server draws it: Qt paints nothing.
    QVERIFY(t.texte->Sur_x11());
    QVERIFY2(r.zone.isEmpty(), qPrintable(QStringLiteral("%1 rectangles").arg(r.zone.rectCount())));
    QCOMPARE(ecart(t), QString());
    return;
  }
  QVERIFY(!r.zone.isEmpty());
  // The rows between two bands, where they were and where they are, with a
  // row to spare for the rounding to the screen's pixels: the widest gap.
  const auto& b = t.texte->Bandes();
  int haut_ecart = 0, bas_ecart = 0;
  for (size_t i = 1; i < b.size(); ++i) {
    const int haut = qCeil(b[i - 1].bas / Echelle) + 2, bas = qFloor(b[i].haut / Echelle) - 1;
    if (bas - haut > bas_ecart - haut_ecart) haut_ecart = haut, bas_ecart = bas;
  }
  QVERIFY(bas_ecart - haut_ecart > 20);
  QVERIFY2(!r.zone.intersects(QRect(0, haut_ecart, t.texte->width(), bas_ecart - haut_ecart)),
           qPrintable(QStringLiteral("%1 rectangles").arg(r.zone.rectCount())));
  // Nor the columns left of every line.
  QVERIFY(!r.zone.intersects(QRect(0, 0, 15, t.texte->height())));
  t.texte->removeEventFilter(&r);
}

void TestDefilementEchelle::fenetreDessus() {
  // A window of the desktop over part of the area while it rolls on, then
  // moved away, then closed: what comes back into view is where the text is.
  if (!Sur_x11) QSKIP("a desktop's window: on an X server");
  Titre t;
  QVERIFY(QTest::qWaitForWindowExposed(&t.fenetre));
  t.preparer();
  t.texte->Avancer(200);
  QCoreApplication::processEvents();
  Fenetre_dessus dessus;
  QVERIFY(QTest::qWaitForWindowExposed(&dessus));
  for (int i = 0; i < 40; ++i) {
    t.texte->Pas();
    QCoreApplication::processEvents();
  }
  dessus.move(380, 250);
  for (int i = 0; i < 10; ++i) t.texte->Pas();
  QTRY_COMPARE_WITH_TIMEOUT(ecart_hors(t, dessus), QString(), 2000);
  dessus.hide();
  t.texte->Pas();
  QTRY_COMPARE_WITH_TIMEOUT(ecart(t), QString(), 2000);
}

void TestDefilementEchelle::ecranDevant() {
  // A screen shown in front covers the area whole: it rolls no more and
  // its window goes, so that the screen in front shows; then the area hidden
  // and shown again, as the title screen is between games.
  Titre t;
  QVERIFY(QTest::qWaitForWindowExposed(&t.fenetre));
  t.preparer();
  t.texte->Avancer(150);
  QCoreApplication::processEvents();
  QWidget devant(&t.fenetre);
  devant.setGeometry(0, 0, 800, 600);
  devant.setStyleSheet("background: rgb(30, 60, 200);");
  devant.show();
  t.texte->En_vue(false);
  QCoreApplication::processEvents();
  QVERIFY(!t.texte->Sur_x11());
  if (Sur_x11) {
    const QRect zone = zone_ecran(t.texte);
    auto devant_vu = [&] {
      const QImage vu = capture_x11(t.fenetre.winId(), zone);
      return vu.pixel(vu.width() / 2, vu.height() / 2) == qRgb(30, 60, 200) && vu.pixel(0, 0) == qRgb(30, 60, 200);
    };
    QTRY_VERIFY_WITH_TIMEOUT(devant_vu(), 2000);
  }
  t.texte->Avancer(30);
  devant.hide();
  t.texte->En_vue(true);
  QCoreApplication::processEvents();
  QCOMPARE(t.texte->Sur_x11(), Sur_x11);
  QTRY_COMPARE_WITH_TIMEOUT(ecart(t), QString(), 2000);
  t.texte->hide();
  QCoreApplication::processEvents();
  QVERIFY(!t.texte->Sur_x11());
  t.texte->Avancer(7);
  t.texte->show();
  QCoreApplication::processEvents();
  QTRY_COMPARE_WITH_TIMEOUT(ecart(t), QString(), 2000);
  t.texte->Pas();
  QCoreApplication::processEvents();
  QCOMPARE(ecart(t), QString());
}

void TestDefilementEchelle::pasTenusParLeServeur() {
  // Rolling on the real clock, the steps of the coming tenth of a second are
  // handed to the server, which holds each one until its time. Whenever it
  // has drawn all it holds, the area shows one whole place of the block,
  // a little ahead of where the area was last brought to the clock, and
  // further up each time; through a stall of the game, a window over it, a
  // screen in front, the clock stopped by a test hook, and the rolling
  // stopped.
  if (!Sur_x11) QSKIP("steps held by an X server");
  Titre t;
  QVERIFY(QTest::qWaitForWindowExposed(&t.fenetre));
  t.preparer();
  QCoreApplication::processEvents();
  const int64_t debut = Horloge::maintenant();
  t.texte->StartScroll();
  const QRect zone = zone_ecran(t.texte);
  // The place the clock gives at game time ms: a step every 10 ms since the
  // start, counted from no later than it.
  auto selon_horloge = [&](int64_t ms) { return t.texte->height() - static_cast<int>((ms - debut) / 10); };
  // After the loop ran a while: further up than the area's place at the
  // last check, which is then the area's place now.
  int derniere = t.texte->height() + 1;
  auto suivre = [&]() -> QString {
    QTest::qWait(150);
    const int precedente = derniere;
    // While it rolls: never ahead of the clock (by a step for the rounding
    // of the server's milliseconds), a little behind at most.
    int d = INT_MIN;
    for (int essai = 0; essai < 3 && d == INT_MIN; ++essai) {
      const int64_t avant = Horloge::maintenant();
      const QImage vu = capture_x11(t.fenetre.winId(), zone);
      const int64_t apres = Horloge::maintenant();
      d = place_vue(t, vu, selon_horloge(apres) - 1, selon_horloge(avant) + 15);
    }
    if (d == INT_MIN) return QStringLiteral("not at the clock's place, about %1").arg(selon_horloge(Horloge::maintenant()));
    if (d >= precedente) return QStringLiteral("still at %1").arg(d);
    // Once the server has drawn all it holds: ahead of the area's last
    // place, by the steps it held at most.
    t.texte->Attendre_x11();
    const int fin = place_vue(t, capture_x11(t.fenetre.winId(), zone), t.texte->Decalage() - 20, t.texte->Decalage());
    if (fin == INT_MIN) return QStringLiteral("no place of the block near %1").arg(t.texte->Decalage());
    derniere = t.texte->Decalage();
    return QString();
  };
  QString e;
  for (int i = 0; i < 4; ++i) QVERIFY2((e = suivre()).isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(i).arg(e)));
  // The game stalls longer than the steps held last: the server stops at
  // the last, then the area goes at once to where the clock is.
  QThread::msleep(300);
  QVERIFY2((e = suivre()).isEmpty(), qPrintable(e));
  // A window over the area and away: the part it uncovers is drawn again.
  Fenetre_dessus dessus;
  QVERIFY(QTest::qWaitForWindowExposed(&dessus));
  QTest::qWait(100);
  dessus.hide();
  QTest::qWait(50);
  QVERIFY2((e = suivre()).isEmpty(), qPrintable(e));
  // A screen in front, then gone.
  t.texte->En_vue(false);
  QVERIFY(!t.texte->Sur_x11());
  QTest::qWait(100);
  t.texte->En_vue(true);
  QVERIFY(t.texte->Sur_x11());
  QVERIFY2((e = suivre()).isEmpty(), qPrintable(e));
  // Stopped: it stands where the area is, exactly.
  t.texte->StopScroll();
  QCOMPARE(ecart(t), QString());
  // Started again, then the clock held by a test hook: the steps taken by
  // hand draw from where the server stands.
  t.texte->StartScroll();
  QTest::qWait(120);
  Horloge::figer();
  t.texte->Avancer(5);
  QCoreApplication::processEvents();
  QCOMPARE(ecart(t), QString());
  t.texte->StopScroll();
  Horloge::liberer();
}

void TestDefilementEchelle::fenetreX11Detruite() {
  // The area's X window destroyed behind its back (as with a parent window
  // Qt makes anew): made again, and the text shows where it stands.
  if (!Sur_x11) QSKIP("the area's window on an X server");
  Titre t;
  QVERIFY(QTest::qWaitForWindowExposed(&t.fenetre));
  t.preparer();
  t.texte->Avancer(200);
  QCOMPARE(ecart(t), QString());
  const std::vector<xcb_window_t> avant = fenetres_dans(t.fenetre.winId());
  QCOMPARE(int(avant.size()), 1);
  xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  xcb_destroy_window(c, avant.front());
  xcb_flush(c);
  QTRY_VERIFY_WITH_TIMEOUT(fenetres_dans(t.fenetre.winId()).size() == 1 &&
                               fenetres_dans(t.fenetre.winId()).front() != avant.front(),
                           2000);
  t.texte->Pas();
  QTRY_COMPARE_WITH_TIMEOUT(ecart(t), QString(), 2000);
  t.texte->Avancer(3);
  QCOMPARE(ecart(t), QString());
}

void TestDefilementEchelle::connexionX11Perdue_data() {
  QTest::addColumn<bool>("tuee");
  // As xkill does it: the server closes the connection that made the window.
  QTest::newRow("connection closed by the server") << true;
  // The block's picture on the server freed by another program: the next
  // step's copies fail there.
  QTest::newRow("an error on the connection") << false;
}

void TestDefilementEchelle::connexionX11Perdue() {
  // The area's own connection fails while it rolls on the real clock, steps
  // held by the server: Qt draws it from then on, said once, and it goes on
  // rolling; Qt's own connection sees no error of it.
  QFETCH(bool, tuee);
  if (!Sur_x11) QSKIP("the area's window on an X server");
  Titre t;
  QVERIFY(QTest::qWaitForWindowExposed(&t.fenetre));
  t.preparer();
  t.texte->Avancer(200);
  QCOMPARE(ecart(t), QString());
  const std::vector<xcb_window_t> zone = fenetres_dans(t.fenetre.winId());
  QCOMPARE(int(zone.size()), 1);
  const char* message = "The rolling text's own connection to the X server failed; Qt draws it from now on.";
  QTest::ignoreMessage(QtWarningMsg, message);
  QTest::failOnWarning(QRegularExpression(QStringLiteral("rolling text")));
  QTest::failOnWarning(QRegularExpression(QStringLiteral("XCB error")));
  t.texte->StartScroll();
  QTest::qWait(60);
  xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  if (tuee) {
    xcb_kill_client(c, zone.front());
  } else {
    // Its ids follow the window's: the few after it are tried, and only a
    // picture can be freed.
    const uint32_t pas = xcb_get_setup(c)->resource_id_mask & -xcb_get_setup(c)->resource_id_mask;
    for (uint32_t i = 1; i <= 16; ++i)
      std::free(xcb_request_check(c, xcb_free_pixmap_checked(c, zone.front() + i * pas)));
  }
  xcb_flush(c);
  QTRY_VERIFY_WITH_TIMEOUT(!t.texte->Sur_x11(), 2000);
  t.texte->StopScroll();
  // What the server shows is Qt's drawing now, step after step.
  QTRY_COMPARE_WITH_TIMEOUT(ecart(t, {}, true), QString(), 2000);
  for (int i = 0; i < 3; ++i) {
    t.texte->Avancer(7);
    QTRY_COMPARE_WITH_TIMEOUT(ecart(t, {}, true), QString(), 2000);
  }
  // On the real clock.
  const int avant = t.texte->Decalage();
  t.texte->StartScroll();
  QTest::qWait(100);
  t.texte->StopScroll();
  QVERIFY(t.texte->Decalage() < avant);
  QTRY_COMPARE_WITH_TIMEOUT(ecart(t, {}, true), QString(), 2000);
  QVERIFY(!t.texte->Sur_x11());
}

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet("KADRO_TEST_ECHELLE")) Echelle = qEnvironmentVariable("KADRO_TEST_ECHELLE").toDouble();
  Sur_x11 = qEnvironmentVariableIsSet("KADRO_TEST_X11");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(Echelle));
  QTemporaryDir dossier;
  if (Sur_x11) {
    // The X server CTest started, of 800k x 600k pixels.
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    // A screen of 800k x 600k pixels, as the launcher's display is: the game
    // still sees 800 x 600.
    QFile config(dossier.filePath(QStringLiteral("offscreen.json")));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QStringLiteral(R"({ "synchronousWindowSystemEvents": true, "windowFrameMargins": false,
  "screens": [ { "name": "KADRO", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
                         .arg(qRound(800 * Echelle))
                         .arg(qRound(600 * Echelle))
                         .toUtf8()) < 0)
      return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
  }
  QApplication application(argc, argv);
  Initialiser_plateforme();
  TestDefilementEchelle test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_defilement_echelle.moc"
