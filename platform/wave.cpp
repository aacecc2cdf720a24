// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wave.h"

#include <QFile>
#include <QTimer>
#include <QtEndian>

#include <SDL.h>


namespace {

constexpr int frequence_sortie = 22050;

quint32 mot32(const QByteArray& o, qsizetype i) { return qFromLittleEndian<quint32>(o.constData() + i); }
quint16 mot16(const QByteArray& o, qsizetype i) { return qFromLittleEndian<quint16>(o.constData() + i); }

// The sound card, through SDL. One device for the whole program, opened on
// the first play: a new play empties its queue, which cuts the sound before.
class Sortie_sdl : public Sortie_son {
public:
  ~Sortie_sdl() override { Fermer(); }

  Sortie_sdl() {
    // An open device keeps SDL feeding silence to the sound server (about 1%
    // of a core): it is closed when nothing has played for a while, and
    // opened again by the next play.
    repos_.setSingleShot(true);
    repos_.setInterval(Repos_ms);
    QObject::connect(&repos_, &QTimer::timeout, [this] { fermer_appareil(); });
  }

  void Jouer(const TWave& son) override {
    if (son.Echantillons().isEmpty() || !ouvrir()) return;
    SDL_ClearQueuedAudio(appareil_);
    SDL_QueueAudio(appareil_, son.Echantillons().constData(), static_cast<Uint32>(son.Echantillons().size()));
    repos_.start();
  }

  void Fermer() {
    repos_.stop();
    fermer_appareil();
    if (initialise_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialise_ = false;
    essaye_ = false;
  }

private:
  bool initialiser() {
    // SDL would otherwise take Ctrl+C and SIGTERM away from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only sound servers: probing ALSA directly prints noise on machines
    // without a card, and a machine without sound simply stays silent. (SDL's
    // own SDL_AUDIODRIVER, which the tests set, still takes precedence over
    // these hints.)
    for (const char* pilote : {"pulseaudio", "pipewire"}) {
      SDL_SetHint(SDL_HINT_AUDIODRIVER, pilote);
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    }
    return false;
  }

  void fermer_appareil() {
    if (appareil_ != 0) SDL_CloseAudioDevice(appareil_);
    appareil_ = 0;
  }

  bool ouvrir() {
    if (appareil_ != 0) return true;
    if (!essaye_) {
      essaye_ = true;
      initialise_ = initialiser();
    }
    if (!initialise_) return false;
    SDL_AudioSpec voulu{};
    voulu.freq = frequence_sortie;
    voulu.format = AUDIO_S16SYS;
    voulu.channels = 1;
    // A short buffer keeps the delay from a play to its sound near 15 ms
    // (about 30 ms with 512 samples, measured through PulseAudio).
    voulu.samples = 256;
    SDL_AudioSpec obtenu{};
    appareil_ = SDL_OpenAudioDevice(nullptr, 0, &voulu, &obtenu, 0);
    if (appareil_ != 0) SDL_PauseAudioDevice(appareil_, 0);
    return appareil_ != 0;
  }

  static constexpr int Repos_ms = 3000;
  QTimer repos_;
  SDL_AudioDeviceID appareil_ = 0;
  bool initialise_ = false;
  bool essaye_ = false;
};

Sortie_sdl& sortie_sdl() {
  static Sortie_sdl sortie;
  return sortie;
}

std::shared_ptr<Sortie_son>& sortie_choisie() {
  static std::shared_ptr<Sortie_son> sortie;
  return sortie;
}

}  // namespace

TWave::TWave(const QString& ressource) : nom_(ressource) {
  QFile f(ressource);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QByteArray o = f.readAll();
  if (o.size() < 12 || !o.startsWith("RIFF") || o.mid(8, 4) != "WAVE") return;

  // Chunks other than the format and the samples (fact, DISP, LIST...) play no part.
  bool format_ok = false;
  QByteArray donnees;
  qsizetype i = 12;
  while (i + 8 <= o.size()) {
    const QByteArray id = o.mid(i, 4);
    const qsizetype taille = mot32(o, i + 4);
    const qsizetype debut = i + 8;
    if (taille > o.size() - debut) break;
    if (id == "fmt " && taille >= 16) {
      const int forme = mot16(o, debut), canaux = mot16(o, debut + 2), bits = mot16(o, debut + 14);
      frequence_ = static_cast<int>(mot32(o, debut + 4));
      format_ok = forme == 1 && canaux == 1 && bits == 16 && frequence_ == frequence_sortie;
    } else if (id == "data") {
      donnees = o.mid(debut, taille);
    }
    i = debut + taille + (taille & 1);  // chunks are padded to an even size
  }
  // The single output plays 16-bit mono PCM at its own rate only.
  if (format_ok) pcm_ = donnees;
}

void TWave::Play() const { Sortie_son_courante().Jouer(*this); }

Sortie_son& Sortie_son_courante() {
  if (sortie_choisie()) return *sortie_choisie();
  return sortie_sdl();
}

void Definir_sortie_son(std::shared_ptr<Sortie_son> sortie) { sortie_choisie() = std::move(sortie); }

void Fermer_son() { sortie_sdl().Fermer(); }
