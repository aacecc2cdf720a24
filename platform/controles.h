// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the game's windows are laid out in pixels, each with its
// place, size, colours and font. One helper builds each kind so that a
// window's control table reads as a table in the code.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

// A label, panel or picture: it can be clicked and says when the pointer
// moves over it. A click is a press and a release of the left button on the
// same control. A move over a control that nobody listens to changes
// nothing: only the controls a window connects clear its hover captions.
// A disabled control keeps its look; it only stops taking clicks, and a move
// over it counts as a move over the control below.
class Etiquette : public QLabel {
  Q_OBJECT
public:
  explicit Etiquette(QWidget* parent);

  // Sets the caption; a label without a fixed size follows its text.
  void Legende(const QString& texte);
  QString Legende() const { return text(); }
  void Couleur_fond(const QColor& couleur);
  void Couleur_texte(const QColor& couleur);
  QColor Couleur_fond() const;
  QColor Couleur_texte() const;
  void Taille_auto(bool oui) { taille_auto_ = oui; }

signals:
  void clic();
  void survol();

protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  bool taille_auto_ = false;
  bool enfonce_ = false;  // the left button went down on this control
};

enum class Bordure { Aucune, Simple, Creusee };

// Fonts by the names the screens give; the bundled free faces stand in for
// them on every machine.
QFont Police(const char* famille, int hauteur_px, bool gras = false, bool souligne = false);
QFont Arial(int hauteur_px, bool gras = false, bool souligne = false);
QFont Sans_serif(int hauteur_px, bool gras = false);
// The program's windows are drawn at another factor: the widgets in the
// small window font take the face Police gives at that factor (its outline
// stand-in above 1, the bundled small face back at 1).
void Revoir_polices();

// Where the inside of a parent begins: a bordered panel places its children
// from the inner edge of its border.
QPoint Origine_interieure(const QWidget* parent);

// A panel of fixed size with a centred caption.
Etiquette* Panneau(QWidget* parent, const char* nom, QRect geometrie, QColor fond, QColor texte,
                   const QFont& police, const QString& legende = {}, Bordure bordure = Bordure::Aucune);
// A label that takes the size of its text; a transparent one lets the
// picture below show through.
Etiquette* Libelle(QWidget* parent, const char* nom, QPoint position, QColor texte, const QFont& police,
                   const QString& legende = {}, QColor fond = Qt::transparent);
// A picture drawn at its natural size from the top left of its area.
Etiquette* Image(QWidget* parent, const char* nom, QRect geometrie, const QString& ressource,
                 bool main = false);
// A bitmap whose bottom-left pixel's colour is see-through.
QPixmap Bitmap_transparent(const QString& ressource);

// Registers the bundled fonts and maps the screens' font names onto them.
void Initialiser_polices();
