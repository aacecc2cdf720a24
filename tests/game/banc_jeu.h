// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board of its own for a test: a folder with `data` and `perso`, a small
// word table, boxes and sounds recorded instead of shown and played, and a
// fast clock, or a frozen one moved by hand. A timer notes each answer
// shown and clicks OK (and so does each move of the frozen clock), so whole
// matches play by themselves.

#include <QtTest>

#include "game/board/form_jeu6.h"
#include "outils_test.h"
#include "platform/boites.h"
#include "platform/horloge.h"
#include "platform/plateforme.h"
#include "platform/systeme.h"
#include "platform/wave.h"
#include "words/reglages.h"
#include "words/table_mots.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QPushButton>

class Enregistreur_son : public Sortie_son {
public:
  void Jouer(const TWave& son) override { joues << (son.Nom().contains("jaune") ? "jaune" : "rouge"); }
  QStringList joues;
};

struct Reponse_vue {
  QString message;
  QString saisie;  // the entry row's letters
  bool saisie_rouge = false;
};

class Banc : public QObject {
public:
  explicit Banc(int joueurs = 1, int lettres = 6, int intervalle = 300, int son = 1) {
    Initialiser_plateforme();
    Horloge::accelerer(40);
    Systeme::Definir_repertoire_programme(dossier.path());
    Definir_intercepteur_boites([this](Genre_boite, const QString&, const QString& texte) { boites << texte; });
    son_ = std::make_shared<Enregistreur_son>();
    Definir_sortie_son(son_);
    for (int i = 0; i < Taille_table_mots; ++i) {
      Table_mots.mots[i].clear();
      Table_mots.categories[i] = 0;
    }
    mots({"MAISON"});
    Ecrire_data(lettres, intervalle, son);
    test::ecrire(dossier.filePath("perso"), "0\r\n");
    jeu = std::make_unique<TForm_jeu6>();
    jeu->Donner_joueurs(joueurs, QStringLiteral("NOM #1"), QStringLiteral("NOM #2"));
    jeu->Semer(7);
    connect(&auto_ok_, &QTimer::timeout, this, &Banc::regarder_reponse);
    auto_ok_.start(1);
  }
  ~Banc() override {
    auto_ok_.stop();
    jeu.reset();
    Definir_intercepteur_boites(nullptr);
    Definir_sortie_son(nullptr);
    if (fige_) Horloge::liberer();
    Horloge::accelerer(1);
  }

  // The game clock stands still from here on: only the test moves it, and
  // essai() and essai_fige() as far as the try needs. It runs again when the
  // bench goes.
  void figer() {
    Horloge::figer();
    fige_ = true;
  }
  bool fige() const { return fige_; }

  // When an answer waits for OK: notes it and clicks OK, unless ok_auto is
  // off. The end-of-match picture covers the answer panel, and its OK with it.
  void regarder_reponse() {
    if (!jeu || !ok_auto || !jeu->Panel5->isVisible() || !jeu->Image_ok->isVisible() || jeu->Panel_bravo->isVisible())
      return;
    Reponse_vue r;
    r.message = jeu->Panel_suivant->text();
    for (int c = 1; c <= jeu->Etat().Nombre_lettres; ++c) r.saisie += jeu->Ligne_saisie[c]->text();
    r.saisie_rouge = jeu->Ligne_saisie[1]->Couleur_fond() == TForm_jeu6::Couleur_rouge;
    reponses << r;
    if (a_la_reponse) a_la_reponse();
    emit jeu->Image_ok->clic();
  }

  // On the frozen clock: the loop handles what waits, an answer shown is
  // taken as above, then the clock moves on by pas game milliseconds; until
  // fini() holds, or limite_ms game milliseconds have gone. Returns the game
  // milliseconds moved.
  int avancer_jusqua(const std::function<bool()>& fini, int pas = 10, int limite_ms = 60000) {
    int ms = 0;
    for (; ms < limite_ms; ms += pas) {
      QCoreApplication::processEvents();
      regarder_reponse();
      if (fini()) return ms;
      Horloge::avancer(pas);
    }
    return ms;
  }

  // The built-in words, all common.
  void mots(const QStringList& liste, int32_t categorie = Categorie_courant) {
    for (int i = 0; i < liste.size(); ++i) {
      Table_mots.mots[i] = liste[i].toStdString();
      Table_mots.categories[i] = categorie;
    }
  }

  void Ecrire_data(int lettres, int intervalle, int son = 1, int niveau = 1, int avec = 2) {
    Reglages r;
    r.Son = son;
    r.Nombre_lettres = lettres;
    r.Intervalle = intervalle;
    r.Niveau = niveau;
    r.Avec_perso = avec;
    Ecrire_reglages(r, dossier.filePath("data").toStdString());
  }

  // Keys go through the event queue, as a player's would.
  void taper(const QString& texte) {
    for (QChar c : texte)
      QCoreApplication::postEvent(jeu.get(), new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
  }
  // Types a try and waits until the board takes keys again: on the frozen
  // clock (figer()), by moving it; else on the fast clock.
  void essai(const QString& texte) {
    QSignalSpy evalues(jeu.get(), &TForm_jeu6::essai_evalue);
    taper(texte);
    if (fige_) {
      avancer_jusqua([&] { return !evalues.isEmpty(); });
      QCOMPARE(evalues.size(), 1);
      return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(evalues.size(), 1, 20000);
  }
  // Keys straight to the board, each handled before the call returns.
  void taper_aussitot(const QString& texte) {
    for (QChar c : texte) {
      QKeyEvent touche(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(jeu.get(), &touche);
    }
  }
  // On the frozen clock: types a try, then moves the clock pas by pas until
  // the board takes keys again. Returns the game milliseconds that took.
  int essai_fige(const QString& texte, int pas = 10) {
    QSignalSpy evalues(jeu.get(), &TForm_jeu6::essai_evalue);
    taper_aussitot(texte);
    int ms = 0;
    for (; evalues.isEmpty() && ms < 60000; ms += pas) Horloge::avancer(pas);
    if (evalues.isEmpty()) qWarning("essai_fige: the try was not evaluated");
    return ms;
  }
  QString ligne(int r) const {
    QString s;
    for (int c = 1; c <= jeu->Etat().Nombre_lettres; ++c) s += jeu->Grille[r][c]->text().isEmpty() ? QStringLiteral("_") : jeu->Grille[r][c]->text();
    return s;
  }
  QString couleurs(int r) const {
    QString s;
    for (int c = 1; c <= jeu->Etat().Nombre_lettres; ++c) {
      QColor k = jeu->Grille[r][c]->Couleur_fond();
      s += k == TForm_jeu6::Couleur_rouge ? '*' : k == TForm_jeu6::Couleur_jaune ? '#' : k == TForm_jeu6::Couleur_case ? '.' : '?';
    }
    return s;
  }
  QStringList& sons() { return son_->joues; }

  QTemporaryDir dossier;
  std::unique_ptr<TForm_jeu6> jeu;
  QStringList boites;
  QList<Reponse_vue> reponses;
  bool ok_auto = true;
  // Runs while an answer waits for OK, just before OK is clicked: the board
  // is inside its pause then, so this is where a test looks at it.
  std::function<void()> a_la_reponse;

private:
  std::shared_ptr<Enregistreur_son> son_;
  QTimer auto_ok_;
  bool fige_ = false;
};
