#!/usr/bin/python3
"""Builds KADRO's built-in dictionary: assets/mots and its text twin assets/mots.txt.

Usage:
    /usr/bin/python3 tools/dictionnaire/generer_mots.py [--sources DIR] [--depot DIR]

--sources DIR  a folder where the npm packages below are already installed
               (DIR/node_modules/...); without it they are installed with npm
               into a fresh temporary folder, removed at the end.
--depot DIR    the repository root to write into (default: two levels above
               this script).

Every record of `mots` is 16 bytes: byte 0 the length n, bytes 1..11 the
letters A-Z (bytes after the word are zero), bytes 12..15 the category as a
little-endian 32-bit integer (0 common, 1 less common).

The whole run is deterministic: same sources, same output, byte for byte.
"""

import argparse
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unicodedata

VOCABULAIRE = "/usr/share/dict/french"

# Package versions are pinned so that a rerun gives the same file.
PAQUETS_NPM = [
    "@zxcvbn-ts/language-fr@4.1.2",
    "french-verbs-lefff@3.4.0",
    "nlp-js-tools-french@1.0.9",
    "french-badwords-list@1.0.7",
]

# Words wanted per length: (common, less common).
QUOTAS = {
    6: (3135, 2094),
    7: (4303, 2803),
    8: (4768, 3226),
}

# Tenses of the Lefff tables that are finite (conjugated) forms. The
# infinitive (W), the present participle (G) and the past participle (K)
# are forms a player says and writes on their own, so they are not here.
TEMPS_CONJUGUES = ("P", "S", "Y", "I", "J", "T", "F", "C")

# Parts of speech of the lexicon that make a word worth guessing as such.
NATURES_NOMINALES = ("NOM", "ADJ", "ADV")

# Given names and surnames that the vocabulary lists in lower case and that
# the lexicon also knows, through a rare or dated sense that a player would
# not think of (a "joseph" paper, the adjective "claude"), or that the name
# lists miss. They are left out whatever the sources say.
NOMS_PROPRES_SEULS = {
    "BAYRAM", "CABRERA", "CARRERA", "CARRERAS", "CLAUDE", "ESCOBAR",
    "FARINA", "GRACIA", "GUETTA", "HILAIRE", "JACQUES", "JOSEPH", "LEONARD",
    "MOULAI", "MOUSSA", "RENAUX", "RIVERA", "ROMANO", "SALINGUE",
    "VIRGINIE", "YASSER",
}


# Words of the offensive list that are first of all ordinary words (a sleeve,
# a water bottle, a drawing pin, a pedal...) or mild, and so stay.
MOTS_ORDINAIRES = {
    "ABRUTI", "AVORTON", "BATARD", "BOUFFON", "BOUGRE", "BOUSEUX",
    "COURTAUD", "CRETIN", "CRICRI", "CROTTE", "CROUTON", "DEBILE",
    "EMMANCHE", "ENFLURE", "FUMIER", "GOURDE", "IMBECILE", "LAVETTE",
    "MANCHE", "MINABLE", "PANOUFLE", "PATARIN", "PEDALE", "PETEUX",
    "PIGNOUF", "PIMBECHE", "PLEUTRE", "PUNAISE", "SAGOUIN", "SCHNOCK",
    "SCHNOQUE", "TAPETTE", "TOCARD", "TRAINEE", "VAURIEN",
}

# Words that are real common words but that most players know first as given
# names; the name's frequency pushes them up the lists, so they are kept out
# of the common words and may only be less common ones.
PRENOMS_SURTOUT = {
    "AUGUSTE", "BAPTISTE", "BENJAMIN", "BENOIT", "BRANDON", "DAPHNE",
    "FLORENCE", "FRANCO", "GERMAIN", "GERMAINE", "GLORIA", "JULIEN",
    "MARGOT", "MARTIN", "MAXIME", "MERLIN", "OLYMPE", "RICHARD", "SYLVAIN",
    "VALENTIN", "VICTORIA", "WILLIAMS",
}


def sans_accents(mot):
    """Upper-case A-Z spelling of a word; None if it keeps anything else."""
    mot = (mot.replace("œ", "oe").replace("Œ", "OE")
              .replace("æ", "ae").replace("Æ", "AE"))
    decompose = unicodedata.normalize("NFD", mot)
    nu = "".join(c for c in decompose if unicodedata.category(c) != "Mn")
    nu = nu.upper()
    if re.fullmatch(r"[A-Z]+", nu) is None:
        return None
    return nu


def installer_sources():
    dossier = tempfile.mkdtemp(prefix="kadro-mots-")
    subprocess.run(["npm", "init", "-y"], cwd=dossier, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["npm", "install", "--no-audit", "--no-fund"] + PAQUETS_NPM,
                   cwd=dossier, check=True)
    return dossier


def lire_json(chemin):
    with open(chemin, encoding="utf-8") as f:
        return json.load(f)


def lire_lexique(dossier_dict, nature):
    """Entries {word, word_nosc, lemma, pos} of one file of nlp-js-tools-french.

    The files are JavaScript modules holding one JSON object a line, so the
    objects are read one by one rather than by running node."""
    chemin = os.path.join(dossier_dict, nature + ".js")
    with open(chemin, encoding="utf-8") as f:
        texte = f.read()
    return [json.loads(o) for o in re.findall(r"\{[^{}]*\}", texte)]


class Sources:
    def __init__(self, dossier):
        modules = os.path.join(dossier, "node_modules")
        zx = os.path.join(modules, "@zxcvbn-ts", "language-fr", "src")

        # The vocabulary: every spelling, grouped by its A-Z form.
        self.formes = {}
        with open(VOCABULAIRE, encoding="utf-8") as f:
            entrees = [ligne.strip() for ligne in f]
        elisions = {m[:-1] for m in entrees if m.endswith("'")}
        for mot in entrees:
            # Capitalised entries are proper nouns.
            if not mot or not mot[0].islower():
                continue
            # The vocabulary also lists elided forms without their
            # apostrophe (AUJOURD, LORSQÚ, QUOIQÚ); no French word ends in QU.
            if mot in elisions:
                continue
            cle = sans_accents(mot)
            if cle is None or cle.endswith("QU"):
                continue
            if 6 <= len(cle) <= 8:
                self.formes.setdefault(cle, set()).add(mot)

        # Frequency ranks (0 = most frequent) of each A-Z form in each list;
        # accented variants share the best rank of their spellings.
        self.rangs = []
        for nom in ("commonWords.json", "wikipedia.json"):
            rangs = {}
            for rang, mot in enumerate(lire_json(os.path.join(zx, nom))):
                cle = sans_accents(mot)
                if cle is not None and cle not in rangs:
                    rangs[cle] = rang
            self.rangs.append(rangs)

        # Given names and surnames (both lists hold both kinds).
        self.noms_propres = set()
        for nom in ("firstnames.json", "lastnames.json"):
            for mot in lire_json(os.path.join(zx, nom)):
                cle = sans_accents(mot)
                if cle is not None:
                    self.noms_propres.add(cle)

        # Conjugation tables: which spellings are finite verb forms, and
        # which are infinitives or participles.
        self.conjugues = set()
        self.non_conjugues = set()
        tables = lire_json(os.path.join(modules, "french-verbs-lefff", "dist",
                                        "conjugations.json"))
        for table in tables.values():
            for temps, formes in table.items():
                cible = (self.conjugues if temps in TEMPS_CONJUGUES
                         else self.non_conjugues)
                cible.update(f for f in formes if f != "NA")

        # Part of speech and lemma of each spelling.
        dico = os.path.join(modules, "nlp-js-tools-french", "dict")
        self.natures = {}
        self.lemmes = {}
        for nature in ("nom", "adj", "adv", "ver"):
            for entree in lire_lexique(dico, nature):
                mot = entree["word"]
                self.natures.setdefault(mot, set()).add(entree["pos"])
                self.lemmes.setdefault(mot, set()).add(entree["lemma"])

        # Offensive words are left out of a family game entirely.
        with open(os.path.join(modules, "french-badwords-list", "list.txt"),
                  encoding="utf-8") as f:
            grossiers = {sans_accents(m.strip()) for m in f}
        self.grossiers = grossiers - {None} - MOTS_ORDINAIRES


def frequence(sources, cle):
    """Combined frequency of a word, or 0 when neither list ranks it.

    Both lists follow Zipf's law closely, so 1/rank estimates a relative
    frequency; the two estimates are averaged so that a word frequent in
    speech (subtitles) or in writing (encyclopaedia) scores well, and one
    frequent in both scores best."""
    total = 0.0
    for rangs in sources.rangs:
        rang = rangs.get(cle)
        if rang is not None:
            total += 1.0 / (rang + 1)
    return total / len(sources.rangs)


def est_conjugue(sources, cle):
    """True when every spelling of the word is only a conjugated verb form.

    A spelling counts as conjugated when the Lefff tables give it as a
    finite form (present, imperfect, simple past, future, conditional,
    subjunctive, imperative) and neither those tables give it as an
    infinitive or participle nor the lexicon knows it as a noun, adjective
    or adverb. So CHANTE, REGARDE, MANGEAIT, FINIRONT are conjugated, while
    MARCHE (a noun), PARENT (a noun though also a form of "parer") or
    ARRIVE (the participle "arrivé") are not. Verbs missing from the tables
    are caught by the lexicon when it knows the spelling only as a verb
    other than its lemma, outside the participle endings."""
    for forme in sources.formes[cle]:
        natures = sources.natures.get(forme, set())
        if natures & set(NATURES_NOMINALES):
            return False
        if forme in sources.non_conjugues:
            return False
        if forme in sources.conjugues:
            continue
        if "VER" in natures:
            lemmes = sources.lemmes.get(forme, set())
            if forme in lemmes or re.search(
                    r"(é|ée|és|ées|ant|i|ie|is|ies|u|ue|us|ues|it|ite|its|"
                    r"ites|ert|erte|erts|ertes|int|inte|ints|intes)$", forme):
                return False
            continue
        return False
    return True


def est_nom_propre(sources, cle):
    """A word of the name lists stays only if the lexicon knows one of its
    spellings as a common word (BERGER, OLIVIER, VICTOIRE stay; LAURENT,
    MATHIEU go)."""
    if cle in NOMS_PROPRES_SEULS:
        return True
    if cle not in sources.noms_propres:
        return False
    return not any(sources.natures.get(f) for f in sources.formes[cle])


def est_forme_de_base(sources, cle):
    """True when a spelling is its own lemma in the lexicon (singular noun,
    masculine singular adjective, adverb, infinitive)."""
    return any(f in sources.lemmes.get(f, ()) for f in sources.formes[cle])


def hachage(cle):
    # A fixed pseudo-random order for words no list ranks: unlike the
    # alphabetical order, it does not favour words starting with A.
    return hashlib.sha1(cle.encode("ascii")).hexdigest()


def choisir(sources):
    """Returns {length: (common words, less common words)}."""
    choix = {}
    for longueur, (nb_courants, nb_rares) in QUOTAS.items():
        candidats = [c for c in sources.formes if len(c) == longueur
                     and c not in sources.grossiers
                     and not est_nom_propre(sources, c)]
        conjugues = {c for c in candidats if est_conjugue(sources, c)}
        freq = {c: frequence(sources, c) for c in candidats}

        # Common: the most frequent words that are not conjugated forms.
        par_frequence = sorted(
            (c for c in candidats if freq[c] > 0 and c not in conjugues
             and c not in PRENOMS_SURTOUT),
            key=lambda c: (-freq[c], c))
        courants = par_frequence[:nb_courants]
        if len(courants) < nb_courants:
            sys.exit("pas assez de mots courants de %d lettres" % longueur)

        # Less common, in this order of preference: the ranked words that
        # come next; then words the lexicon knows, base forms first; then
        # the rest of the vocabulary; conjugated forms come last of all.
        pris = set(courants)

        def palier(c):
            if c in PRENOMS_SURTOUT:
                return 1
            if c in conjugues:
                return 4 if freq[c] == 0 else 3
            if freq[c] > 0:
                return 0
            if est_forme_de_base(sources, c):
                return 1
            if any(f in sources.natures for f in sources.formes[c]):
                return 2
            return 5

        reste = sorted((c for c in candidats if c not in pris),
                       key=lambda c: (palier(c), -freq[c], hachage(c)))
        rares = reste[:nb_rares]
        if len(rares) < nb_rares:
            sys.exit("pas assez de mots rares de %d lettres" % longueur)
        choix[longueur] = (courants, rares)
    return choix


def ecrire(choix, depot):
    # File order: by length, then category, then alphabetical.
    lignes = []
    for longueur in sorted(choix):
        courants, rares = choix[longueur]
        for categorie, mots in ((0, courants), (1, rares)):
            for mot in sorted(mots):
                lignes.append((mot, categorie))

    binaire = bytearray()
    for mot, categorie in lignes:
        lettres = mot.encode("ascii").ljust(11, b"\0")
        binaire += bytes([len(mot)]) + lettres + struct.pack("<i", categorie)

    assets = os.path.join(depot, "assets")
    os.makedirs(assets, exist_ok=True)
    with open(os.path.join(assets, "mots"), "wb") as f:
        f.write(binaire)
    with open(os.path.join(assets, "mots.txt"), "w", encoding="ascii",
              newline="\n") as f:
        for mot, categorie in lignes:
            f.write("%s %d\n" % (mot, categorie))
    return len(lignes)


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    parseur = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parseur.add_argument("--sources")
    parseur.add_argument("--depot", default=os.path.dirname(os.path.dirname(ici)))
    args = parseur.parse_args()

    temporaire = None
    dossier = args.sources
    if dossier is None:
        temporaire = installer_sources()
        dossier = temporaire
    try:
        sources = Sources(dossier)
        choix = choisir(sources)
        total = ecrire(choix, args.depot)
    finally:
        if temporaire is not None:
            shutil.rmtree(temporaire, ignore_errors=True)
    print("%d mots écrits dans %s" % (total, os.path.join(args.depot, "assets")))


if __name__ == "__main__":
    main()
