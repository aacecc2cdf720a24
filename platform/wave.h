// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short sound effects held in memory and played at once, without waiting.
// The whole program has one channel: a new play cuts a sound still playing.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TWave {
public:
  explicit TWave(const QString& ressource);  // a WAV file among the resources

  void Play() const;
  const QString& Nom() const { return nom_; }
  const QByteArray& Echantillons() const { return pcm_; }  // 16-bit mono samples
  int Frequence() const { return frequence_; }

private:
  QString nom_;
  QByteArray pcm_;
  int frequence_ = 22050;
};

// Where the sounds go: the sound card through SDL, or nothing.
class Sortie_son {
public:
  virtual ~Sortie_son() = default;
  virtual void Jouer(const TWave& son) = 0;
};

// The sortie used by every TWave. By default the SDL one, opened on first use
// with PulseAudio or PipeWire where a sound server runs, else silent.
Sortie_son& Sortie_son_courante();
// Tests put a recorder or a silent sortie in its place (nullptr: back to the default).
void Definir_sortie_son(std::shared_ptr<Sortie_son> sortie);

// Closes the sound device, if it was opened (at the end of the program).
void Fermer_son();
