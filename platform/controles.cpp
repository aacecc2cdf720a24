// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controles.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <algorithm>

Etiquette::Etiquette(QWidget* parent) : QLabel(parent) {
  setMouseTracking(true);
  setAlignment(Qt::AlignCenter);
}

void Etiquette::Legende(const QString& texte) {
  setText(texte);
  if (taille_auto_) adjustSize();
}

void Etiquette::Couleur_fond(const QColor& couleur) {
  QPalette p = palette();
  p.setColor(QPalette::Window, couleur);
  setPalette(p);
  setAutoFillBackground(couleur.alpha() != 0);
}

void Etiquette::Couleur_texte(const QColor& couleur) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, couleur);
  setPalette(p);
}

QColor Etiquette::Couleur_fond() const { return palette().color(QPalette::Window); }
QColor Etiquette::Couleur_texte() const { return palette().color(QPalette::WindowText); }

void Etiquette::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && isEnabled()) {
    // The control keeps the pointer until the button goes up again.
    e->accept();
    enfonce_ = true;
    return;
  }
  QLabel::mousePressEvent(e);
}

void Etiquette::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && enfonce_) {
    enfonce_ = false;
    e->accept();
    // Released elsewhere, the press is given up.
    if (isEnabled() && rect().contains(e->position().toPoint())) emit clic();
    return;
  }
  QLabel::mouseReleaseEvent(e);
}

void Etiquette::changeEvent(QEvent* e) {
  // A press that the control can no longer finish is forgotten.
  if (e->type() == QEvent::EnabledChange && !isEnabled()) enfonce_ = false;
  QLabel::changeEvent(e);
}

void Etiquette::mouseMoveEvent(QMouseEvent* e) {
  // The move stops here whether or not somebody listens: a window clears
  // its captions only over the controls it names. (A disabled control never
  // gets here; its moves go to the control below.)
  e->accept();
  if (isSignalConnected(QMetaMethod::fromSignal(&Etiquette::survol))) emit survol();
}

QPoint Origine_interieure(const QWidget* parent) {
  auto* cadre = qobject_cast<const QFrame*>(parent);
  const int bord = cadre ? cadre->frameWidth() : 0;
  return {bord, bord};
}

void Etiquette::paintEvent(QPaintEvent* e) {
  // A disabled picture is drawn as it is, never greyed: it only stops
  // taking clicks. Everything else is drawn as a label draws it.
  const QPixmap image = pixmap();
  if (image.isNull() || isEnabled()) {
    QLabel::paintEvent(e);
    return;
  }
  QPainter p(this);
  drawFrame(&p);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  style()->drawItemPixmap(&p, contentsRect(), int(alignment()), image);
}

namespace {
QString famille_arial = QStringLiteral("Arial");
QString famille_sans = QStringLiteral("MS Sans Serif");

// Some monitor is drawn at a factor above 1, asked of each monitor now: the
// application's own answer is kept from its first asking.
bool agrandi() {
  if (!qGuiApp) return false;
  const auto moniteurs = QGuiApplication::screens();
  return std::any_of(moniteurs.begin(), moniteurs.end(), [](const QScreen* m) { return m->devicePixelRatio() != 1.0; });
}
}  // namespace

QFont Police(const char* famille, int hauteur_px, bool gras, bool souligne) {
  // The bundled faces are used by name so that every machine draws the same,
  // whatever fonts it has of its own.
  QString nom = QString::fromLatin1(famille);
  if (nom == QLatin1String("Arial")) nom = famille_arial;
  // The bundled small window font exists in its one size only, plain; other
  // sizes and bold take the Arial stand-in, which scales cleanly. So does a
  // screen drawn larger (a scale factor above 1), where its pixels would be
  // another size too.
  else if (nom == QLatin1String("MS Sans Serif")) {
    nom = (hauteur_px == 11 && !gras && !agrandi()) ? famille_sans : famille_arial;
  }
  QFont f(nom);
  f.setPixelSize(hauteur_px);
  f.setBold(gras);
  f.setUnderline(souligne);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QFont Arial(int hauteur_px, bool gras, bool souligne) { return Police("Arial", hauteur_px, gras, souligne); }
QFont Sans_serif(int hauteur_px, bool gras) { return Police("MS Sans Serif", hauteur_px, gras); }

void Revoir_polices() {
  const bool plus_grand = agrandi();
  // Which widgets held the small face before it gave way: they alone take it back.
  static const char* const marque = "kadro_petite_police";
  for (QWidget* w : QApplication::allWidgets()) {
    if (!w->testAttribute(Qt::WA_SetFont)) continue;
    QFont f = w->font();
    if (plus_grand && f.family() == famille_sans && famille_sans != famille_arial) {
      f.setFamily(famille_arial);
      w->setProperty(marque, true);
    } else if (!plus_grand && w->property(marque).toBool()) {
      f.setFamily(famille_sans);
      w->setProperty(marque, QVariant());
    } else {
      continue;
    }
    w->setFont(f);
  }
}

namespace {
void appliquer(Etiquette* e, const char* nom, QColor fond, QColor texte, const QFont& police) {
  e->setObjectName(QString::fromLatin1(nom));
  e->Couleur_fond(fond);
  e->Couleur_texte(texte);
  e->setFont(police);
}
}  // namespace

Etiquette* Panneau(QWidget* parent, const char* nom, QRect geometrie, QColor fond, QColor texte,
                   const QFont& police, const QString& legende, Bordure bordure) {
  auto* e = new Etiquette(parent);
  appliquer(e, nom, fond, texte, police);
  e->setGeometry(geometrie.translated(Origine_interieure(parent)));
  switch (bordure) {
    case Bordure::Aucune: break;
    case Bordure::Simple:
      e->setFrameStyle(QFrame::Box | QFrame::Plain);
      e->setLineWidth(1);
      break;
    case Bordure::Creusee:
      e->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      e->setLineWidth(1);
      break;
  }
  e->Legende(legende);
  return e;
}

Etiquette* Libelle(QWidget* parent, const char* nom, QPoint position, QColor texte, const QFont& police,
                   const QString& legende, QColor fond) {
  auto* e = new Etiquette(parent);
  appliquer(e, nom, fond, texte, police);
  e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  e->move(position + Origine_interieure(parent));
  e->Taille_auto(true);
  e->Legende(legende);
  return e;
}

Etiquette* Image(QWidget* parent, const char* nom, QRect geometrie, const QString& ressource, bool main) {
  auto* e = new Etiquette(parent);
  e->setObjectName(QString::fromLatin1(nom));
  e->setGeometry(geometrie.translated(Origine_interieure(parent)));
  e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (!ressource.isEmpty()) e->setPixmap(QPixmap(ressource));
  if (main) e->setCursor(Qt::PointingHandCursor);
  return e;
}

QPixmap Bitmap_transparent(const QString& ressource) {
  QImage image(ressource);
  if (image.isNull()) return {};
  QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb cle = argb.pixel(0, argb.height() - 1);
  for (int y = 0; y < argb.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(argb.scanLine(y));
    for (int x = 0; x < argb.width(); ++x)
      if (ligne[x] == cle) ligne[x] = qRgba(0, 0, 0, 0);
  }
  return QPixmap::fromImage(argb);
}

void Initialiser_polices() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  famille_arial.clear();
  famille_sans.clear();
  for (const char* fichier : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                              "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}) {
    int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + fichier);
    if (id >= 0 && famille_arial.isEmpty()) famille_arial = QFontDatabase::applicationFontFamilies(id).value(0);
  }
  // Anything else bundled stands in for the small window font.
  const QStringList autres = QDir(QStringLiteral(":/assets/fonts")).entryList({"*.ttf", "*.otf"});
  for (const QString& fichier : autres) {
    if (fichier.startsWith(QLatin1String("LiberationSans"))) continue;
    int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + fichier);
    if (id >= 0 && famille_sans.isEmpty()) famille_sans = QFontDatabase::applicationFontFamilies(id).value(0);
  }
  if (famille_arial.isEmpty()) famille_arial = QStringLiteral("Liberation Sans");
  if (famille_sans.isEmpty()) famille_sans = famille_arial;
}
