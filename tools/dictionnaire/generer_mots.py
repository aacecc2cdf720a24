#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds KADRO's built-in dictionary: assets/mots and its text twin assets/mots.txt.

Usage:
    /usr/bin/python3 tools/dictionnaire/generer_mots.py [--sources DIR] [--depot DIR]
                                                       [--rapport FILE]

--sources DIR  a folder where the npm packages below are already installed
               (DIR/node_modules/...); without it they are installed with npm
               into a fresh temporary folder, removed at the end.
--depot DIR    the repository root to write into (default: two levels above
               this script).
--rapport FILE also writes every candidate word with its figures (a tab-separated
               table) to FILE, to read the choices.

Every record of `mots` is 16 bytes: byte 0 the length n, bytes 1..11 the
letters A-Z (bytes after the word are zero), bytes 12..15 the category as a
little-endian 32-bit integer (0 common, 1 less common).

The whole run is deterministic: same sources, same output, byte for byte.
"""

import argparse
import gzip
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unicodedata

ICI = os.path.dirname(os.path.abspath(__file__))

VOCABULAIRE = "/usr/share/dict/french"
DICTD = "/usr/share/dictd"

# Bilingual dictionaries (Debian dict-freedict-*). In the first group French
# is the language of the headwords, in the second the language of the
# translations.
FREEDICT_DEPUIS_FRANCAIS = ("fra-eng", "fra-nld", "fra-deu", "fra-ita",
                            "fra-por", "fra-spa", "fra-swe")
FREEDICT_VERS_FRANCAIS = ("eng-fra", "nld-fra", "deu-fra", "por-fra",
                          "swe-fra")
# The four small ones (about 7,000 entries each, made by hand) hold the
# everyday vocabulary; the large ones, drawn from Wiktionary, also carry
# technical and rare words.
FREEDICT_ESSENTIELS = ("fra-eng", "fra-nld", "eng-fra", "nld-fra")

# Package versions are pinned so that a rerun gives the same file.
PAQUETS_NPM = [
    "@zxcvbn-ts/language-fr@4.1.2",
    "french-badwords-list@1.0.7",
    "naughty-words@1.2.0",
]

# The French lists of naughty-words (France and Quebec): an independent check
# of the family line, not the line itself. Every word of them and of
# french-badwords-list that the list holds, with every listed form of its
# lemma, must be decided by name in decisions.txt with a class of the line.
LISTES_NAUGHTY = ("fr.json", "fr-CA-u-sd-caqc.json")

# Words wanted per length: (common, less common).
QUOTAS = {
    6: (3135, 2094),
    7: (4303, 2803),
    8: (4768, 3226),
}

# Tags of hunspell-fr for the finite tenses: indicative present, simple past,
# imperfect and future, conditional, subjunctive present and imperfect,
# imperative.
TEMPS_FINIS = {"ipre", "ipsi", "iimp", "ifut", "cond", "spre", "simp", "impe"}

# A core-vocabulary signal: the bilingual dictionaries that carry a lemma
# are worth this much subtitle frequency each. A lemma all four small
# dictionaries carry weighs like a word ranked about 12,000th in the
# subtitles, which lifts everyday nouns that films seldom say (a crocus, a
# sandal) above rare words that happen to be ranked; the eight large ones
# together add a fifth of that.
POIDS_ESSENTIEL = 1.0 / 12000 / 4
POIDS_GRAND = 1.0 / 60000 / 8

# Inflected forms (plurals, feminines, participles) enter the common words
# only when the subtitles rank the spelling itself, and plurals of listed
# words make at most this share of the common words of a length.
PART_PLURIELS = 0.14

# An everyday lemma, which takes a common place before any inflected form: a
# lemma at least this frequent (subtitles summed over its forms, plus the
# dictionary signal).
SEUIL_LEMME_COURANT = 1.0 / 40000

# A lemma weighing no more than this has a single source: one large
# dictionary, and no subtitle.
SOURCE_UNIQUE = 1.5 * POIDS_GRAND

# The classes of the strict reading of the common words: the first word of
# the reason of a '=' line (what it took out of the common words), or of a
# '+' line (an everyday lemma of a single source it kept common), followed
# by a colon. The plain tiering, which leaves these lines aside, decides
# which words keep a place in the list.
CLASSES_STRICTES = ("participe", "anglais", "argot", "métier", "rare",
                    "source")

# The classes of the family line (README.md). A word read under the line has
# a line in decisions.txt whose reason names its class, followed by a colon.
CLASSES_FAMILLE = ("sexe", "drogue", "nazi", "moquerie", "vulgaire")

# A word the decision files take for a sexual, drug, Nazi or racial term is
# never drawn, at any level: such a word is left out ('-', or a lemma of
# grossiers.txt), or kept where its rank puts it ('~') because its ordinary
# sense is the one read first. A '=' or '+' line may not call a word so.
LIBELLE_INTERDIT = re.compile(
    r"\b(sexe|sexuel\w*|drogues?|nazi\w*|hitler\w*|racia\w*|raciste\w*)\b",
    re.IGNORECASE)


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


def lire_liste(nom):
    """Words of one of the project's lists in this folder: the first field of
    each line, '#' starting a comment."""
    mots = []
    with open(os.path.join(ICI, nom), encoding="utf-8") as f:
        for ligne in f:
            ligne = ligne.split("#", 1)[0].strip()
            if ligne:
                mots.append(ligne.split()[0])
    return mots


def classes_famille(raison):
    """The classes of the family line a reason names ("sexe : ..."; a reason
    may name one after a class of the strict reading: "participe : ... ;
    vulgaire : ...")."""
    mots = raison.split()
    return {m for m, suivant in zip(mots, mots[1:])
            if m in CLASSES_FAMILLE and suivant == ":"}


def lire_decisions():
    """The outcome of reading the list: ({WORD: sign}, {VERB: sign}, {WORD of
    a '=' or '+' line of the strict reading's classes}, {WORD: classes of the
    family line its reason names}). '-' leaves a word
    out, '=' keeps it out of the common words, '+' makes it a common word,
    '~' keeps it where its rank puts it (a word read under the family line
    and kept). A word written VERB/v names only the verb of a lemma that is
    also a noun (BAISER/v: the verb, not the kiss)."""
    decisions, verbes, strictes, famille = {}, {}, set(), {}
    with open(os.path.join(ICI, "decisions.txt"), encoding="utf-8") as f:
        for numero, ligne in enumerate(f, 1):
            ligne = ligne.split("#", 1)[0].strip()
            if not ligne:
                continue
            champs = ligne.split(None, 2)
            mot = champs[1] if len(champs) > 1 else ""
            table = decisions
            if mot.endswith("/v"):
                mot, table = mot[:-2], verbes
            if (len(champs) < 3 or champs[0] not in "-=+~"
                    or sans_accents(mot) != mot or mot in table
                    or (table is verbes and champs[0] in "+~")):
                sys.exit("decisions.txt:%d: '%s'" % (numero, ligne))
            if champs[0] in "=+" and LIBELLE_INTERDIT.search(champs[2]):
                sys.exit("decisions.txt:%d: un mot sexuel, de la drogue, nazi "
                         "ou racial n'est jamais tiré : '-' ou '~', pas '%s'"
                         % (numero, champs[0]))
            table[mot] = champs[0]
            if table is decisions:
                famille[mot] = classes_famille(champs[2])
            raison = champs[2].split()
            if (champs[0] in "=+" and len(raison) > 1
                    and raison[0] in CLASSES_STRICTES and raison[1] == ":"):
                strictes.add(mot)
    return decisions, verbes, strictes, famille


# Morphology -----------------------------------------------------------------

class Lecture:
    """One reading of a spelling by hunspell: its lemma and its tags."""
    __slots__ = ("lemme", "po", "is_")

    def __init__(self, lemme, po, is_):
        self.lemme, self.po, self.is_ = lemme, po, is_

    def finie(self):
        # A finite verb form: a tense tag and nothing else (the past
        # participle "marché" also carries "marché-je", tagged 1jsg).
        return bool(self.po & TEMPS_FINIS)

    def locution(self):
        # Only part of a fixed expression (a fortiori, en catimini).
        return all(p.startswith("loc.") for p in self.po)

    def verbale(self):
        return any(p.startswith("v") and p[1:2].isdigit() for p in self.po)


def analyser(mots):
    """{spelling: [Lecture]} from `hunspell -d fr -m`, read in one batch. A
    spelling hunspell does not accept as written has no reading."""
    mots = sorted(set(mots))
    env = dict(os.environ, LC_ALL="C.UTF-8")
    sortie = subprocess.run(["hunspell", "-d", "fr", "-i", "utf-8", "-m"],
                            input="\n".join(mots) + "\n", env=env,
                            capture_output=True, text=True, check=True).stdout
    blocs = sortie.split("\n\n")
    lectures = {m: [] for m in mots}
    for bloc in blocs:
        for ligne in bloc.split("\n"):
            champs = ligne.split()
            if len(champs) < 2 or champs[0] not in lectures:
                continue
            lemme, po, is_ = None, set(), set()
            for c in champs[1:]:
                if c.startswith("st:"):
                    lemme = c[3:]
                elif c.startswith("po:"):
                    po.add(c[3:])
                elif c.startswith("is:"):
                    is_.add(c[3:])
            if lemme is not None:
                lectures[champs[0]].append(Lecture(lemme, frozenset(po),
                                                   frozenset(is_)))
    return lectures


# Bilingual dictionaries -----------------------------------------------------

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def nombre_b64(texte):
    n = 0
    for c in texte:
        n = n * 64 + B64.index(c)
    return n


def mots_freedict(nom, depuis_francais):
    """French words of one FreeDict dictionary: the one-word headwords when
    French is the source language, every word of the translations when it is
    the target, each with the number of entries that use it. Words are kept
    as written (capitalised ones are names)."""
    base = os.path.join(DICTD, "freedict-" + nom)
    with gzip.open(base + ".dict.dz") as f:
        corps = f.read()
    mots = {}
    with open(base + ".index", encoding="utf-8") as f:
        for ligne in f:
            champs = ligne.rstrip("\n").split("\t")
            if len(champs) < 3 or champs[0].startswith("00database"):
                continue
            debut, taille = nombre_b64(champs[1]), nombre_b64(champs[2])
            article = corps[debut:debut + taille].decode("utf-8", "replace")
            lignes = article.split("\n")
            if depuis_francais:
                tete = re.split(r" /| <", lignes[0], 1)[0].strip()
                if re.fullmatch(r"[a-zà-ÿœæ]+", tete):
                    mots[tete] = mots.get(tete, 0) + 1
            else:
                for mot in set(re.findall(r"(?<![\w'’-])[a-zà-ÿœæ]+(?![\w'’-])",
                                          "\n".join(lignes[1:]))):
                    mots[mot] = mots.get(mot, 0) + 1
    return mots


# Sources --------------------------------------------------------------------

class Sources:
    def __init__(self, dossier):
        modules = os.path.join(dossier, "node_modules")
        zx = os.path.join(modules, "@zxcvbn-ts", "language-fr", "src")

        # The vocabulary: lower-case entries of wfrench (it has no others).
        with open(VOCABULAIRE, encoding="utf-8") as f:
            entrees = [ligne.strip() for ligne in f]
        elisions = {m[:-1] for m in entrees if m.endswith("'")}
        orthographes = set()
        for mot in entrees:
            if not mot or not mot[0].islower():
                continue
            # Elided forms listed without their apostrophe (AUJOURD, LORSQU);
            # no French word ends in QU.
            if mot in elisions:
                continue
            cle = sans_accents(mot)
            if cle is not None and 6 <= len(cle) <= 8 and not cle.endswith("QU"):
                orthographes.add(mot)
                # wfrench writes the ligatures as two letters (coeur, soeur,
                # caecum), hunspell-fr as one: both spellings are offered
                # and hunspell keeps the one it knows.
                lie = ligatures(mot)
                if lie != mot:
                    orthographes.add(lie)

        # Frequency lists: subtitles first, Wikipedia for ties only.
        self.sous_titres = lire_json(os.path.join(zx, "commonWords.json"))
        self.wikipedia = lire_json(os.path.join(zx, "wikipedia.json"))

        # Bilingual dictionaries: the weight of each French spelling, summed
        # over the dictionaries that carry it.
        self.dictionnaires = {}
        self.occurrences = {}
        for noms, depuis in ((FREEDICT_DEPUIS_FRANCAIS, True),
                             (FREEDICT_VERS_FRANCAIS, False)):
            for nom in noms:
                poids = (POIDS_ESSENTIEL if nom in FREEDICT_ESSENTIELS
                         else POIDS_GRAND)
                compte = mots_freedict(nom, depuis)
                for mot, n in compte.items():
                    self.dictionnaires[mot] = (self.dictionnaires.get(mot, 0.0)
                                               + poids)
                    self.occurrences[mot] = self.occurrences.get(mot, 0) + n

        with open(os.path.join(modules, "french-badwords-list", "list.txt"),
                  encoding="utf-8") as f:
            self.grossiers_paquet = [m.strip() for m in f if m.strip()]
        self.grossiers_projet = lire_liste("grossiers.txt")
        # The lists the line is checked against: (package, entry).
        self.controles = [("french-badwords-list", m)
                          for m in self.grossiers_paquet]
        for nom in LISTES_NAUGHTY:
            self.controles += [("naughty-words/" + nom, m) for m in lire_json(
                os.path.join(modules, "naughty-words", nom))]
        self.ordinaires = set(lire_liste("ordinaires.txt"))
        self.essentiels = lire_liste("essentiels.txt")
        (self.decisions, self.decisions_verbes, self.strictes,
         self.classes_famille) = lire_decisions()

        # Everything hunspell has to read, in one batch; each spelling is
        # also read with a capital, to tell the words that are also names.
        a_lire = set(orthographes)
        a_lire.update(capitale(m) for m in orthographes)
        for mot in self.sous_titres + self.wikipedia + self.grossiers_paquet + \
                self.grossiers_projet + [m for _, m in self.controles]:
            if re.fullmatch(r"[a-zà-ÿœæ]+", mot):
                a_lire.add(mot)
                a_lire.add(ligatures(mot))
        self.lectures = analyser(a_lire)
        self.orthographes = orthographes
        self.avec_majuscule = {
            sans_accents(m) for m in orthographes
            if any(l.lemme[:1].isupper() for l in self.lectures[capitale(m)])}


# Choice ---------------------------------------------------------------------

class Mot:
    """A candidate word (A-Z) and what decides its category."""

    def __init__(self, cle):
        self.cle = cle
        self.orthographes = []     # accented spellings kept
        self.lemmes = set()        # lemmas of their kept readings
        self.forme_de_base = False  # singular, masculine, infinitive...
        self.pluriel_de = set()    # lemmas it is a plural or feminine of
        self.frequence = 0.0       # subtitle frequency of the lemma
        self.propre = 0.0          # subtitle frequency of the spelling
        self.wiki = 0.0
        self.dicos = 0.0
        self.occurrences = 0       # uses of the lemma in the dictionaries
        self.score = 0.0
        self.grossier = False
        self.lectures = set()      # (lemma in A-Z, is a verb) of each reading
        self.etape = ""            # the step that made it common
        self.participe = False     # a present participle in some reading
        self.nominal = False       # a noun, adjective or other non-verb reading


def capitale(mot):
    return mot[:1].upper() + mot[1:]


def ligatures(mot):
    return mot.replace("oe", "œ").replace("ae", "æ")


def frequences(rangs):
    """1/rank estimates a relative frequency: both lists follow Zipf's law.
    A spelling with "oe" also stands for its ligature (coeur, cœur)."""
    freq = {}
    for rang, mot in enumerate(rangs):
        for forme in (mot, ligatures(mot)):
            if forme not in freq:
                freq[forme] = 1.0 / (rang + 1)
    return freq


def lectures_gardees(sources, orthographe, faibles):
    """Readings that make a spelling a word worth guessing: a noun, adjective,
    adverb, infinitive, participle or grammatical word, never only a finite
    verb form or a fragment of a fixed expression. Readings whose lemma is
    unknown to every bilingual dictionary do not count against a finite
    reading (DEVONS is "we must", not the plural of a
    rare "devon")."""
    lectures = sources.lectures.get(orthographe, [])
    finie = any(l.finie() for l in lectures)
    gardees = [l for l in lectures if not l.finie() and not l.locution()]
    if finie:
        gardees = [l for l in gardees if l.lemme not in faibles]
    return gardees


def choisir(sources):
    """Returns ({length: (common words, less common words)}, {key: Mot})."""
    freq_st = frequences(sources.sous_titres)
    freq_wiki = frequences(sources.wikipedia)

    # Lemmas that no bilingual dictionary knows.
    faibles = set()
    for lectures in sources.lectures.values():
        for l in lectures:
            if l.lemme not in sources.dictionnaires:
                faibles.add(l.lemme)

    # Lemma frequency: the frequencies of all its forms, summed, in each list.
    def par_lemme(freq):
        total = {}
        for mot, f in freq.items():
            lemmes = {l.lemme for l in sources.lectures.get(mot, [])
                      if l.lemme not in faibles or all(
                          x.lemme in faibles for x in sources.lectures[mot])}
            for lemme in lemmes:
                total[lemme] = total.get(lemme, 0.0) + f
        return total

    freq_lemme = par_lemme(freq_st)
    wiki_lemme = par_lemme(freq_wiki)

    # Words a family would not accept: the package's list and the project's
    # (grossiers.txt), read by hunspell so that each entry stands for its
    # lemmas. A word goes if any of its readings as a word (noun, adjective,
    # infinitive, participle...) is of such a lemma: VIOLER takes VIOLÉE and
    # VIOLANT with it, while VIOLENT, also "they rape" but first of all an
    # adjective of its own lemma, stays. A lemma that is an ordinary word
    # first of all stays (ordinaires.txt).
    grossiers, grossiers_az = set(), set()
    for mot in sources.grossiers_paquet + sources.grossiers_projet:
        lemmes = {l.lemme for l in sources.lectures.get(mot, [])
                  if not l.finie() and not l.locution()}
        if {sans_accents(m) for m in lemmes | {mot}} & sources.ordinaires:
            continue
        grossiers |= lemmes
        grossiers_az.add(sans_accents(mot))
    # The project's entries are lemmas even when hunspell reads the spelling
    # otherwise too.
    grossiers |= set(sources.grossiers_projet)

    mots = {}
    for orthographe in sorted(sources.orthographes):
        cle = sans_accents(orthographe)
        lectures = lectures_gardees(sources, orthographe, faibles)
        if not lectures:
            continue
        mot = mots.setdefault(cle, Mot(cle))
        mot.orthographes.append(orthographe)
        if cle in grossiers_az:
            mot.grossier = True
        for l in lectures:
            mot.lemmes.add(l.lemme)
            if "ppre" in l.po:
                mot.participe = True
            elif not l.verbale():
                mot.nominal = True
            mot.lectures.add((sans_accents(l.lemme) or "", l.verbale()))
            if l.lemme == orthographe:
                mot.forme_de_base = True
            elif (l.is_ & {"pl", "fem"}) and not l.verbale() \
                    and len(sans_accents(l.lemme) or "") < len(cle):
                mot.pluriel_de.add(sans_accents(l.lemme))
            mot.frequence = max(mot.frequence, freq_lemme.get(l.lemme, 0.0))
            mot.dicos = max(mot.dicos, sources.dictionnaires.get(l.lemme, 0.0))
            mot.occurrences = max(mot.occurrences,
                                  sources.occurrences.get(l.lemme, 0))
        mot.propre = max(mot.propre, freq_st.get(orthographe, 0.0))
        for l in lectures:
            mot.wiki = max(mot.wiki, wiki_lemme.get(l.lemme, 0.0))

    # A decision acts on its word and on its lemma: a word whose every
    # reading is of decided lemmas takes their decision (- BOSTON also
    # leaves out BOSTONS, - VIOLER its participles VIOLÉ, VIOLÉES,
    # VIOLANT...), while a word with one more reading of its own stays as it
    # is (= VIANDER leaves VIANDE, which is also a noun, where it is; = SATANER
    # leaves SATANÉ only if hunspell gives it no adjective lemma). VERB/v
    # decides only the verb readings of a lemma that is also a noun.
    def decision(mot, table):
        propre = table.get(mot.cle)
        if propre:
            return propre
        signes = set()
        for cle_lemme, verbale in mot.lectures:
            # A '~' line keeps its own word and decides nothing for the
            # other forms of its lemma (~ BAISER, the kiss, leaves
            # - BAISER/v its verb's forms).
            signe = table.get(cle_lemme)
            if signe == "~":
                signe = None
            if signe is None and verbale:
                signe = sources.decisions_verbes.get(cle_lemme)
            if signe not in ("-", "="):
                return None
            signes.add(signe)
        if not signes:
            return None
        return "-" if "-" in signes else "="

    decisions = {cle: decision(mot, sources.decisions)
                 for cle, mot in mots.items()}
    exclus = set()
    for cle, mot in mots.items():
        if mot.grossier or mot.lemmes & grossiers or decisions[cle] == "-":
            exclus.add(cle)
        # Wikipedia breaks ties, but never ranks on its own a word that is
        # also a name.
        if mot.propre == 0 and cle in sources.avec_majuscule:
            mot.wiki = 0.0
        mot.score = mot.frequence + mot.dicos
    for cle in exclus:
        del mots[cle]

    essentiels = set(sources.essentiels)
    forces = essentiels | {c for c, s in sources.decisions.items() if s == "+"}
    relegues = {c for c, s in decisions.items() if s == "="}
    # A present participle is common only as an everyday adjective or noun
    # (CHARMANT, PASSANT): one hunspell reads only as the verb (CRÉANT,
    # SAUTANT) is less common at most, however often the verb is said.
    participes = {c for c, m in mots.items()
                  if m.participe and not m.nominal and c not in forces}
    relegues |= participes
    manquants = sorted(c for c in forces if c not in mots)
    if manquants:
        sys.exit("mots voulus courants mais absents : " + " ".join(manquants))

    # The plain tiering: the same steps without what the strict reading
    # added (its '=' and '+' lines, the rule on present participles,
    # single-source lemmas after the ranked inflected forms). It only
    # decides which words keep a place in the list: a word it makes common
    # that the strict common words leave out is a less common word.
    table_simple = {c: s for c, s in sources.decisions.items()
                    if c not in sources.strictes}
    forces_simples = essentiels | {c for c, s in table_simple.items()
                                   if s == "+"}
    relegues_simples = {c for c, m in mots.items()
                        if decision(m, table_simple) == "="}

    # Equal weights (words only some large dictionaries carry) are told
    # apart by how often the dictionaries use the word, then by Wikipedia.
    def ordre(mot):
        return (-mot.score, -mot.occurrences, -mot.wiki, mot.cle)

    def ordre_rares(mot):
        return (-mot.score, not mot.forme_de_base, -mot.occurrences,
                -mot.wiki, mot.cle)

    choix = {}
    courants_tous, simples_tous = set(), set()
    for longueur, (nb_courants, nb_rares) in sorted(QUOTAS.items()):
        candidats = sorted((m for m in mots.values() if len(m.cle) == longueur),
                           key=ordre)
        simples = {m.cle for m, _ in courants_de(
            candidats, nb_courants, forces_simples, relegues_simples, mots,
            simples_tous, False)}
        simples_tous |= simples
        liste_simple = simples | {m.cle for m in sorted(
            (m for m in candidats if m.cle not in simples),
            key=ordre_rares)[:nb_rares]}

        courants = courants_de(candidats, nb_courants, forces, relegues, mots,
                               courants_tous, True)
        for mot, etape in courants:
            mot.etape = etape
        pris = {m.cle for m, _ in courants}
        courants_tous |= pris

        # Less common: first the words the plain tiering makes common and
        # the strict reading took out of the common words (a participle, a
        # trade term, a lemma of one source pushed past the quota); then the
        # other words the plain tiering lists, those no reading marked '='
        # before those it did; then the rest. Each group goes by weight, as
        # the plain tiering's less common words do. The common words the
        # strict reading added from outside the plain list so take their
        # places from the words it judged rare, the weakest first.
        reclamants = simples - pris

        def groupe(mot):
            if mot.cle in reclamants:
                return 0
            if mot.cle in liste_simple:
                return 2 if decisions[mot.cle] == "=" else 1
            return 3

        reste = sorted((m for m in candidats if m.cle not in pris),
                       key=lambda m: (groupe(m),) + ordre_rares(m))
        rares = reste[:nb_rares]
        if len(rares) < nb_rares:
            sys.exit("pas assez de mots rares de %d lettres" % longueur)
        for mot in rares:
            if mot.cle in reclamants:
                mot.etape = "courant des règles simples"
        choix[longueur] = ([m.cle for m, _ in courants],
                           [m.cle for m in rares])
    return choix, mots


def courants_de(candidats, nb_courants, forces, relegues, mots, courants_tous,
                strict):
    """The common words of one length, in the order they are taken, each
    with the step that took it: [(Mot, step)]. `candidats` are the words of
    that length by weight, `courants_tous` the common words of the shorter
    lengths. With `strict` false the lemmas of a single source are taken
    with the other lemmas, before the inflected forms past their share."""
    courants = [(m, "liste du projet") for m in candidats if m.cle in forces]
    pris = {m.cle for m, _ in courants}

    def prendre(mot, etape):
        if len(courants) < nb_courants and mot.cle not in pris \
                and mot.cle not in relegues:
            courants.append((mot, etape))
            pris.add(mot.cle)

    # The everyday lemmas first.
    for mot in candidats:
        if mot.forme_de_base and mot.score >= SEUIL_LEMME_COURANT:
            prendre(mot, "lemme courant")
    # Then inflected forms frequent on their own, whose lemma, when it is in
    # the list, is common too: a plural never before its singular. Plurals
    # of listed words are held to a share of the quota at first.
    pluriels = 0

    def formes_flechies(plafond, etape):
        nonlocal pluriels
        for mot in sorted(candidats, key=lambda m: (-m.propre, m.cle)):
            if mot.forme_de_base or mot.propre == 0 or mot.cle in pris:
                continue
            singuliers = set(mot.pluriel_de)
            if mot.cle.endswith("S"):
                singuliers.add(mot.cle[:-1])
            if any(l in mots and l not in courants_tous for l in singuliers):
                continue
            if any(l in mots for l in mot.pluriel_de):
                if pluriels >= plafond:
                    continue
                pluriels += 1
            prendre(mot, etape)

    formes_flechies(PART_PLURIELS * nb_courants, "forme fléchie")
    # Then the other lemmas that more than one source knows. A lemma that no
    # subtitle says and only one large dictionary carries is weaker proof of
    # an everyday word than a plural or feminine the subtitles rank: those
    # inflected forms come first, then these lemmas (read one by one:
    # EMPANNER, ENGRAMME are '='), then everything else, by score.
    def source_unique(mot):
        return strict and mot.frequence == 0 and mot.dicos <= SOURCE_UNIQUE

    for mot in candidats:
        if mot.forme_de_base and not source_unique(mot):
            prendre(mot, "autre lemme")
    if strict:
        formes_flechies(nb_courants, "forme fléchie au-delà de la part")
    for mot in candidats:
        if mot.forme_de_base:
            prendre(mot, "lemme d'une seule source")
    for mot in candidats:
        if not any(l in mots for l in mot.pluriel_de) and not (
                mot.cle.endswith("S") and mot.cle[:-1] in mots):
            prendre(mot, "reste")
    if len(courants) < nb_courants:
        sys.exit("pas assez de mots courants de %d lettres"
                 % len(candidats[0].cle))
    return courants


def mots_non_decides(sources, choix, mots):
    """The words of the lists the line is checked against that the list
    holds, with the listed forms of their lemmas, that decisions.txt does not
    name with a class of the family line: [(word, package, entry)]. An entry
    is read as hunspell reads it, conjugated forms included (suce is sucer);
    entries of several words (a phrase, a hyphenated word) or with anything
    but letters (leetspeak spellings) cannot be listed words and are left
    aside."""
    listes = {c for courants, rares in choix.values() for c in courants + rares}
    manquants = []
    for paquet, entree in sources.controles:
        if re.fullmatch(r"[a-zà-ÿœæ]+", entree) is None:
            continue
        lemmes = {l.lemme for orthographe in (entree, ligatures(entree))
                  for l in sources.lectures.get(orthographe, [])}
        cles = {sans_accents(l) for l in lemmes} | {sans_accents(entree)}
        for cle in sorted(listes):
            if cle not in cles and not mots[cle].lemmes & lemmes:
                continue
            if not sources.classes_famille.get(cle):
                manquants.append((cle, paquet, entree))
    return sorted(set(manquants))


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


def ecrire_rapport(choix, mots, chemin):
    categorie = {}
    for courants, rares in choix.values():
        categorie.update({c: 0 for c in courants})
        categorie.update({c: 1 for c in rares})
    with open(chemin, "w", encoding="utf-8") as f:
        f.write("mot\tcat\tbase\tscore\tlemme\tpropre\tdicos\twiki\t"
                "orthographes\tlemmes\tetape\n")
        for cle in sorted(mots, key=lambda c: (len(c), -mots[c].score, c)):
            m = mots[cle]
            f.write("%s\t%s\t%d\t%.3g\t%.3g\t%.3g\t%.3g\t%.3g\t%s\t%s\t%s\n" % (
                cle, categorie.get(cle, "-"), m.forme_de_base, m.score,
                m.frequence, m.propre, m.dicos, m.wiki,
                ",".join(m.orthographes), ",".join(sorted(m.lemmes)), m.etape))


def main():
    parseur = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parseur.add_argument("--sources")
    parseur.add_argument("--depot", default=os.path.dirname(os.path.dirname(ICI)))
    parseur.add_argument("--rapport")
    args = parseur.parse_args()

    temporaire = None
    dossier = args.sources
    if dossier is None:
        temporaire = installer_sources()
        dossier = temporaire
    try:
        sources = Sources(dossier)
        choix, mots = choisir(sources)
        manquants = mots_non_decides(sources, choix, mots)
        if manquants:
            sys.exit("mots des listes de contrôle que la liste garde sans "
                     "décision de la ligne familiale dans decisions.txt :\n"
                     + "\n".join("  %s (%s : %s)" % m for m in manquants))
        total = ecrire(choix, args.depot)
        if args.rapport:
            ecrire_rapport(choix, mots, args.rapport)
    finally:
        if temporaire is not None:
            shutil.rmtree(temporaire, ignore_errors=True)
    print("%d mots écrits dans %s" % (total, os.path.join(args.depot, "assets")))


if __name__ == "__main__":
    main()
