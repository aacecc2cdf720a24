// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the committed built-in dictionary (assets/mots and assets/mots.txt).
// The file is read byte by byte here rather than through the word library, so
// that a fault in the list cannot hide behind a fault in the reader. The
// checks of meaning read the words with hunspell's French dictionary, through
// their accented spellings in wfrench, as the generator does.

#include <QtTest>

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int TailleFiche = 16;
constexpr int NombreFiches = 20329;

struct Fiche
{
    std::string mot;
    int32_t categorie = -1;
    std::array<unsigned char, TailleFiche> octets{};
};

std::string cheminAsset(const char *nom)
{
    return std::string(KADRO_SOURCE_DIR) + "/assets/" + nom;
}

std::vector<unsigned char> lireOctets(const std::string &chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// Upper-case A-Z spelling of a word (É -> E, Œ -> OE); empty if anything else
// is left.
QString sansAccents(const QString &mot)
{
    QString lie = mot;
    lie.replace(QChar(0x0153), QLatin1String("oe")).replace(QChar(0x0152), QLatin1String("OE"));
    lie.replace(QChar(0x00E6), QLatin1String("ae")).replace(QChar(0x00C6), QLatin1String("AE"));
    QString nu;
    for (const QChar c : lie.normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            nu.append(c.toUpper());
    for (const QChar c : nu)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return {};
    return nu;
}

// The words of one of the generator's lists in tools/dictionnaire: the first
// field of each line, '#' starting a comment.
QStringList lireListe(const char *nom)
{
    QFile fichier(QString::fromUtf8(KADRO_SOURCE_DIR) + "/tools/dictionnaire/" + nom);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList mots;
    for (const QString &ligne : QString::fromUtf8(fichier.readAll()).split('\n')) {
        const QString utile = ligne.section('#', 0, 0).trimmed();
        if (!utile.isEmpty())
            mots << utile.section(' ', 0, 0, QString::SectionSkipEmpty);
    }
    return mots;
}

// One reading of a spelling by hunspell: its lemma and its part-of-speech tags.
struct Lecture
{
    QString lemme;
    QSet<QString> po;

    bool finie() const
    {
        // Indicative, conditional, subjunctive and imperative tenses.
        static const QSet<QString> temps = {"ipre", "ipsi", "iimp", "ifut",
                                            "cond", "spre", "simp", "impe"};
        return po.intersects(temps);
    }

    // A present participle (CRÉANT), which hunspell tags apart from the
    // adjective or noun of the same spelling (CHARMANT, the adjective).
    bool participePresent() const { return po.contains(QStringLiteral("ppre")); }

    // A reading as a form of a verb (infinitive, participle, tense): its tag
    // names the verb's group, v1, v2 or v3.
    bool verbale() const
    {
        for (const QString &tag : po)
            if (tag.size() > 1 && tag[0] == QLatin1Char('v') && tag[1].isDigit())
                return true;
        return false;
    }
};

// The decisions of the generator's decisions.txt: sign by word (A-Z), and
// by verb for the entries written VERB/v.
struct Decisions
{
    QHash<QString, QChar> mots;
    QHash<QString, QChar> verbes;
};

Decisions lireDecisions()
{
    Decisions decisions;
    QFile fichier(QString::fromUtf8(KADRO_SOURCE_DIR) + "/tools/dictionnaire/decisions.txt");
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text))
        return decisions;
    for (const QString &ligne : QString::fromUtf8(fichier.readAll()).split('\n')) {
        const QStringList champs = ligne.section('#', 0, 0).split(' ', Qt::SkipEmptyParts);
        if (champs.size() < 2 || champs[0].size() != 1)
            continue;
        QString mot = champs[1];
        if (mot.endsWith(QLatin1String("/v")))
            decisions.verbes.insert(mot.chopped(2), champs[0][0]);
        else
            decisions.mots.insert(mot, champs[0][0]);
    }
    return decisions;
}

// `hunspell -d fr -m` over many spellings in one run: spelling -> readings. A
// spelling the dictionary does not accept has none.
bool analyser(const QStringList &orthographes, QHash<QString, QList<Lecture>> &lectures)
{
    QProcess hunspell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    hunspell.setProcessEnvironment(env);
    hunspell.start("hunspell", {"-d", "fr", "-i", "utf-8", "-m"});
    if (!hunspell.waitForStarted(10000))
        return false;
    hunspell.write(orthographes.join('\n').toUtf8() + '\n');
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(120000) || hunspell.exitCode() != 0)
        return false;
    for (const QString &ligne : QString::fromUtf8(hunspell.readAllStandardOutput()).split('\n')) {
        const QStringList champs = ligne.split(' ', Qt::SkipEmptyParts);
        if (champs.size() < 2)
            continue;
        Lecture lecture;
        for (const QString &champ : champs.mid(1)) {
            if (champ.startsWith("st:"))
                lecture.lemme = champ.mid(3);
            else if (champ.startsWith("po:"))
                lecture.po.insert(champ.mid(3));
        }
        if (!lecture.lemme.isEmpty())
            lectures[champs[0]].append(lecture);
    }
    return true;
}

} // namespace

class TestDictionnaire : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fichierALaTailleDeLaListe();
    void fichesBienFormees();
    void comptesParLongueurEtCategorie_data();
    void comptesParLongueurEtCategorie();
    void aucunDoublon();
    void jumeauTexteIdentique();

    void motsDeTousLesJoursCourants_data();
    void motsDeTousLesJoursCourants();
    void motsDeTousLesJoursListes_data();
    void motsDeTousLesJoursListes();
    void prenomsEtNomsDeFamilleAbsents_data();
    void prenomsEtNomsDeFamilleAbsents();
    void formesConjugueesHorsDesCourants_data();
    void formesConjugueesHorsDesCourants();
    void motsEssentielsCourants();
    void courantsPasSeulementConjugues();
    void courantsPasSeulementParticipes();
    void horsDesCourants_data();
    void horsDesCourants();
    void aucunMotGrossier();
    void lemmePlanteSansAucuneForme_data();
    void lemmePlanteSansAucuneForme();
    void motsDeLaLigneFamilialeAbsents_data();
    void motsDeLaLigneFamilialeAbsents();
    void motsOrdinairesGardes_data();
    void motsOrdinairesGardes();
    void decisionsParLemme();
    void aucunMotSexuelOuDeDrogueTire();

private:
    // Spellings of the listed words (wfrench, with their ligatures) and their
    // readings by hunspell, read once for the checks that need them.
    bool lireMorphologie();
    // The common words none of whose readings is libre.
    QStringList courantsSansLecture(const std::function<bool(const Lecture &)> &libre) const;
    // Listed words with a reading as a word (not a finite verb form) of one
    // of these lemmas: the forms a lemma of grossiers.txt leaves out.
    QStringList formesDesLemmes(const QSet<QString> &lemmes) const;
    QHash<QString, QStringList> m_orthographes;
    QHash<QString, QList<Lecture>> m_lectures;
    bool m_morphologieLue = false;

    std::vector<unsigned char> m_octets;
    std::vector<Fiche> m_fiches;
    std::map<std::string, int32_t> m_categories;
};

void TestDictionnaire::initTestCase()
{
    m_octets = lireOctets(cheminAsset("mots"));
    QVERIFY2(!m_octets.empty(), "assets/mots is missing or empty");

    for (std::size_t debut = 0; debut + TailleFiche <= m_octets.size(); debut += TailleFiche) {
        Fiche fiche;
        std::copy_n(m_octets.begin() + static_cast<std::ptrdiff_t>(debut), TailleFiche,
                    fiche.octets.begin());
        const int longueur = std::min<int>(fiche.octets[0], 11);
        fiche.mot.assign(reinterpret_cast<const char *>(&fiche.octets[1]), longueur);
        // Little-endian whatever the machine: the file is shared across platforms.
        fiche.categorie = static_cast<int32_t>(
            uint32_t(fiche.octets[12]) | uint32_t(fiche.octets[13]) << 8
            | uint32_t(fiche.octets[14]) << 16 | uint32_t(fiche.octets[15]) << 24);
        m_categories.emplace(fiche.mot, fiche.categorie);
        m_fiches.push_back(std::move(fiche));
    }
}

void TestDictionnaire::fichierALaTailleDeLaListe()
{
    QCOMPARE(m_octets.size(), std::size_t(NombreFiches * TailleFiche));
    QCOMPARE(m_octets.size(), std::size_t(325264));
}

void TestDictionnaire::fichesBienFormees()
{
    for (std::size_t i = 0; i < m_fiches.size(); ++i) {
        const Fiche &fiche = m_fiches[i];
        const QByteArray ou = QByteArray("record ") + QByteArray::number(qulonglong(i)) + " "
                              + QByteArray::fromStdString(fiche.mot);
        const int longueur = fiche.octets[0];
        QVERIFY2(longueur >= 6 && longueur <= 8, ou.constData());
        for (int k = 1; k <= longueur; ++k)
            QVERIFY2(fiche.octets[k] >= 'A' && fiche.octets[k] <= 'Z', ou.constData());
        for (int k = longueur + 1; k <= 11; ++k)
            QVERIFY2(fiche.octets[k] == 0, ou.constData());
        QVERIFY2(fiche.categorie == 0 || fiche.categorie == 1, ou.constData());
    }
}

void TestDictionnaire::comptesParLongueurEtCategorie_data()
{
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("categorie");
    QTest::addColumn<int>("attendu");

    // The settings window shows these numbers without counting the file.
    QTest::newRow("6 courants") << 6 << 0 << 3135;
    QTest::newRow("7 courants") << 7 << 0 << 4303;
    QTest::newRow("8 courants") << 8 << 0 << 4768;
    QTest::newRow("6 rares") << 6 << 1 << 2094;
    QTest::newRow("7 rares") << 7 << 1 << 2803;
    QTest::newRow("8 rares") << 8 << 1 << 3226;
}

void TestDictionnaire::comptesParLongueurEtCategorie()
{
    QFETCH(int, longueur);
    QFETCH(int, categorie);
    QFETCH(int, attendu);

    int compte = 0;
    for (const Fiche &fiche : m_fiches)
        if (int(fiche.mot.size()) == longueur && fiche.categorie == categorie)
            ++compte;
    QCOMPARE(compte, attendu);
}

void TestDictionnaire::aucunDoublon()
{
    std::set<std::string> vus;
    for (const Fiche &fiche : m_fiches)
        QVERIFY2(vus.insert(fiche.mot).second, fiche.mot.c_str());
    QCOMPARE(vus.size(), m_fiches.size());
}

void TestDictionnaire::jumeauTexteIdentique()
{
    const std::vector<unsigned char> texte = lireOctets(cheminAsset("mots.txt"));
    QVERIFY2(!texte.empty(), "assets/mots.txt is missing or empty");
    QVERIFY2(std::find(texte.begin(), texte.end(), '\r') == texte.end(),
             "assets/mots.txt must use LF line ends");

    std::vector<std::string> lignes;
    std::string ligne;
    for (unsigned char c : texte) {
        if (c == '\n') {
            lignes.push_back(ligne);
            ligne.clear();
        } else {
            ligne.push_back(char(c));
        }
    }
    QVERIFY2(ligne.empty(), "the last line of assets/mots.txt has no line end");

    QCOMPARE(lignes.size(), m_fiches.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string attendu = m_fiches[i].mot + ' ' + std::to_string(m_fiches[i].categorie);
        QCOMPARE(lignes[i], attendu);
    }
}

void TestDictionnaire::motsDeTousLesJoursCourants_data()
{
    QTest::addColumn<QString>("mot");

    const char *const mots[] = {
        // 6 letters
        "MAISON", "JARDIN", "CHEVAL", "SOLEIL", "ETOILE", "ORANGE", "CHEMIN", "CADEAU",
        "GATEAU", "BUREAU", "CHAISE", "BOUCHE", "MOUTON", "POULET", "ENFANT", "VOYAGE",
        "CHANCE", "PAPIER", "CAHIER", "CRAYON", "BATEAU", "CAMION", "PRINCE", "ARGENT",
        "TOMATE", "CITRON", "SOURIS", "MIROIR", "DANSER", "CHATON",
        // 7 letters
        "FENETRE", "VOITURE", "CHATEAU", "CUISINE", "FROMAGE", "CHAPEAU", "CHANSON",
        "MUSIQUE", "POISSON", "COUTEAU", "MANTEAU", "OISEAUX", "PLANETE", "HOPITAL",
        "JOURNAL", "SOURIRE", "BONHEUR", "VILLAGE", "COURAGE", "LECTURE", "MEDECIN",
        "TRAVAIL", "CHEMISE", "CERVEAU", "LUMIERE", "FAMILLE", "SEMAINE", "MARIAGE",
        "POMPIER", "CHANTER",
        // 8 letters
        "MONTAGNE", "ECRITURE", "CAMPAGNE", "DIMANCHE", "PAPILLON", "HISTOIRE", "BOUTIQUE",
        "PEINTURE", "AVENTURE", "MUSICIEN", "CHOCOLAT", "ELEPHANT", "VACANCES", "ETUDIANT",
        "QUESTION", "CHAMPION", "VOYAGEUR", "CHANTEUR", "SORCIERE", "DEMANDER", "TOUJOURS",
        "SOUVENIR", "TRIANGLE", "VICTOIRE", "BATAILLE", "MEDAILLE", "CEINTURE", "FONTAINE",
        "PERSONNE", "COURONNE",
        // present participles that are everyday adjectives or nouns, and
        // loans and breeds every adult meets in French
        "CHARMANT", "PASSANT", "COURANT", "LABRADOR", "CANICHE", "SCOOTER", "WESTERN", "BLAZER",
        // the words of a ten-year-old's day: school, home, play, food, pets,
        // stories (GOMMETTE has no frequency in any source and is kept by name)
        "GOMMETTE", "TROUSSE", "CARTABLE", "DOUDOU", "TOUPIE", "POUPEE", "PELUCHE", "GOUTER",
        "PYJAMA", "BISOUS", "TOBOGGAN", "MARELLE", "BILLES", "TARTINE", "YAOURT", "BISCUIT",
        "DESSIN", "TORTUE", "HAMSTER", "POUSSIN", "DAUPHIN", "BALEINE", "REQUIN", "ESCARGOT",
        "CAROTTE", "BANANE", "FRAISE", "CERISE", "BONBON", "COMPTINE", "FANTOME", "DRAGON",
        "PIRATE", "TRESOR", "MAGICIEN", "CIRQUE", "GIRAFE", "SERPENT", "CHOUETTE", "RENARD",
        "DOUDOUNE", "BONNET", "ECHARPE", "CHAUSSON", "BASKETS", "LUNETTES", "TRACTEUR", "BOUGIE",
        "COPAIN", "COPINE", "COUSINE", "CANTINE", "PISCINE", "RIVIERE", "DEVOIRS", "GLISSADE",
    };
    for (const char *mot : mots)
        QTest::newRow(mot) << QString::fromLatin1(mot);
}

void TestDictionnaire::motsDeTousLesJoursCourants()
{
    QFETCH(QString, mot);
    const auto trouve = m_categories.find(mot.toStdString());
    QVERIFY2(trouve != m_categories.end(), "missing from the list");
    QCOMPARE(trouve->second, 0);
}

void TestDictionnaire::motsDeTousLesJoursListes_data()
{
    QTest::addColumn<QString>("mot");

    // Fair words that the strict common words leave to the less common ones
    // keep a place in the list: lemmas of a single source that the quota of
    // common words pushes out, participles, trade terms, English words; and
    // the plurals of everyday nouns at the bottom of the less common words.
    const char *const mots[] = {
        // lemmas of a single source at the edge of the common quota, on
        // either side of it
        "CABRIOLE", "CERVELAS", "CLAPOTIS", "DENEIGER", "DEROBADE", "CRISPANT", "CARRIOLE",
        "CAPELINE", "CRACHOIR", "COLMATER", "DEFERLER", "DEBOULER", "DECAPAGE", "DEREGLER",
        "DEPAYSER", "DANDINER", "CAPITEUX", "CANOTAGE", "DIFFORME", "DEMORDRE",
        // taken out of the common words by the strict reading
        "AGISSANT", "PIVOTANT", "SUINTANT", "THRILLER", "MASTIFF", "CANASTA", "SEPTANTE",
        "PROPOLIS", "FLOTTAGE", "ESSAYEUR", "ROUTAGE", "LANCETTE",
        // plurals of everyday nouns
        "ENDIVES", "NOUGATS", "SONNETS", "GRELOTS", "GRELONS", "LAVOIRS", "IDYLLES", "GELULES",
        "PIVERTS", "HOSTIES",
    };
    for (const char *mot : mots)
        QTest::newRow(mot) << QString::fromLatin1(mot);
}

void TestDictionnaire::motsDeTousLesJoursListes()
{
    QFETCH(QString, mot);
    QVERIFY2(m_categories.find(mot.toStdString()) != m_categories.end(), "missing from the list");
}

void TestDictionnaire::prenomsEtNomsDeFamilleAbsents_data()
{
    QTest::addColumn<QString>("nom");

    // Several of these (LAURENT, MATHIEU, BERNARD, SABINE, JOSEPH...) are in the
    // lower-case vocabulary the list is drawn from, so their absence shows the
    // name filter at work, not just a small vocabulary.
    const char *const noms[] = {
        "MARTINE", "NATHALIE", "DUPONT", "DURAND", "SOPHIE", "THOMAS", "NICOLAS",
        "MICHEL", "ISABELLE", "PATRICK", "FRANCOIS", "LAURENT", "MATHIEU",
        "ALPHONSE", "BERNARD", "SABINE", "LOUISE", "CAROLINE", "VALERIE", "STEPHANE",
        "FREDERIC", "PHILIPPE", "ANTOINE", "VINCENT", "JULIETTE", "MARCEL", "GERARD",
        "ROBERT", "RAYMOND", "ROLAND", "LEFEBVRE", "BERTRAND", "GIRARD", "LAMBERT",
        "ROUSSEL", "GUERIN", "MULLER", "GAUTIER", "PERRIN", "CHANTAL", "MONIQUE",
        "SYLVIE", "PASCALE", "PATRICE", "DANIEL", "HELENE", "JEANNE",
        "ARNAUD", "JOSEPH", "CLAUDE", "JACQUES", "VIRGINIE", "LEONARD",
    };
    for (const char *nom : noms)
        QTest::newRow(nom) << QString::fromLatin1(nom);
}

void TestDictionnaire::prenomsEtNomsDeFamilleAbsents()
{
    QFETCH(QString, nom);
    QVERIFY(m_categories.find(nom.toStdString()) == m_categories.end());
}

void TestDictionnaire::formesConjugueesHorsDesCourants_data()
{
    QTest::addColumn<QString>("forme");

    // Forms that are only conjugated verbs: a player looks for words, not
    // for the person and tense of a verb.
    const char *const formes[] = {
        "MANGEAIT", "FINIRONT", "MANGIONS", "ARRIVERA", "CHANTAIT", "SERAIENT",
        "VIENDRA", "POURRAIT", "DEVRAIT", "PRENDRA", "SAURAIT", "FERAIENT", "PARLIONS",
        "DONNIEZ", "MARCHAIT", "VOUDRAIT", "ALLAIENT", "TOMBERA", "DORMAIT", "CROYAIT",
        "PENSAIT",
    };
    for (const char *forme : formes)
        QTest::newRow(forme) << QString::fromLatin1(forme);
}

void TestDictionnaire::formesConjugueesHorsDesCourants()
{
    QFETCH(QString, forme);
    const auto trouve = m_categories.find(forme.toStdString());
    QVERIFY2(trouve == m_categories.end() || trouve->second != 0, "listed as a common word");
}

void TestDictionnaire::motsEssentielsCourants()
{
    // Everyday words the project keeps a list of: all must be common.
    const QStringList mots = lireListe("essentiels.txt");
    QVERIFY2(!mots.isEmpty(), "tools/dictionnaire/essentiels.txt is missing or empty");
    QStringList absents;
    for (const QString &mot : mots) {
        const auto trouve = m_categories.find(mot.toStdString());
        if (trouve == m_categories.end() || trouve->second != 0)
            absents << mot;
    }
    QVERIFY2(absents.isEmpty(), qPrintable("not common: " + absents.join(' ')));
}

bool TestDictionnaire::lireMorphologie()
{
    if (m_morphologieLue)
        return true;
    QFile vocabulaire("/usr/share/dict/french");
    if (!vocabulaire.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QStringList toutes;
    for (const QString &ligne : QString::fromUtf8(vocabulaire.readAll()).split('\n')) {
        const QString mot = ligne.trimmed();
        if (mot.isEmpty() || !mot[0].isLower())
            continue;
        const QString cle = sansAccents(mot);
        if (cle.isEmpty() || m_categories.find(cle.toStdString()) == m_categories.end())
            continue;
        QString lie = mot;
        lie.replace("oe", QString(QChar(0x0153))).replace("ae", QString(QChar(0x00E6)));
        for (const QString &orthographe : lie == mot ? QStringList{mot} : QStringList{mot, lie}) {
            m_orthographes[cle] << orthographe;
            toutes << orthographe;
        }
    }
    if (!analyser(toutes, m_lectures))
        return false;
    m_morphologieLue = true;
    return true;
}

QStringList TestDictionnaire::courantsSansLecture(const std::function<bool(const Lecture &)> &libre) const
{
    QStringList fautifs;
    for (const auto &[mot, categorie] : m_categories) {
        if (categorie != 0)
            continue;
        bool trouvee = false;
        for (const QString &orthographe : m_orthographes.value(QString::fromStdString(mot)))
            for (const Lecture &lecture : m_lectures.value(orthographe))
                trouvee = trouvee || libre(lecture);
        if (!trouvee)
            fautifs << QString::fromStdString(mot);
    }
    return fautifs;
}

void TestDictionnaire::courantsPasSeulementConjugues()
{
    // A common word must be a word of its own (a noun, an adjective, an
    // infinitive, a participle...) in at least one of its spellings, never
    // only the person and tense of a verb (PAIERAIT, DEVONS, EXISTES).
    QVERIFY2(lireMorphologie(), "needs hunspell, hunspell-fr-classical and wfrench");
    const QStringList fautifs = courantsSansLecture([](const Lecture &l) { return !l.finie(); });
    QVERIFY2(fautifs.isEmpty(), qPrintable("only conjugated: " + fautifs.join(' ')));
}

void TestDictionnaire::courantsPasSeulementParticipes()
{
    // A present participle is common only as an adjective or a noun of its
    // own (CHARMANT, PASSANT, COURANT): a common word needs a reading that is
    // neither a finite form nor a present participle (CRÉANT, SAUTANT,
    // DISANT are only the verb).
    QVERIFY2(lireMorphologie(), "needs hunspell, hunspell-fr-classical and wfrench");
    const QStringList fautifs =
        courantsSansLecture([](const Lecture &l) { return !l.finie() && !l.participePresent(); });
    QVERIFY2(fautifs.isEmpty(), qPrintable("only a present participle: " + fautifs.join(' ')));
}

void TestDictionnaire::horsDesCourants_data()
{
    QTest::addColumn<QString>("mot");

    // Words a demanding player would not call everyday French: listed as
    // less common at most, or not at all.
    const char *const mots[] = {
        // present participles that are no everyday adjective or noun
        "CREANT", "SAUTANT", "AGISSANT", "DISANT", "RELEVANT",
        // English words, breeds, vehicles and titles met rarely in French
        "MASTIFF", "DRAGSTER", "VERTIGO", "THRILLER",
        // dated or regional slang
        "BICHER", "ABOULER", "CLEBARD", "OCCASE", "MILORD", "SEPTANTE",
        // trade and technical terms
        "PROPOLIS", "FLOTTAGE", "PASSIVER", "ESSAYEUR", "EMPANNER", "ENGRAMME",
    };
    for (const char *mot : mots)
        QTest::newRow(mot) << QString::fromLatin1(mot);
}

void TestDictionnaire::horsDesCourants()
{
    QFETCH(QString, mot);
    const auto trouve = m_categories.find(mot.toStdString());
    QVERIFY2(trouve == m_categories.end() || trouve->second != 0, "listed as a common word");
}

QStringList TestDictionnaire::formesDesLemmes(const QSet<QString> &lemmes) const
{
    QStringList formes;
    for (const auto &[mot, categorie] : m_categories) {
        const QString cle = QString::fromStdString(mot);
        bool trouve = false;
        for (const QString &orthographe : m_orthographes.value(cle))
            for (const Lecture &lecture : m_lectures.value(orthographe))
                trouve = trouve || (!lecture.finie() && lemmes.contains(lecture.lemme));
        if (trouve)
            formes << cle;
    }
    return formes;
}

void TestDictionnaire::aucunMotGrossier()
{
    // The project's list of words a family would not accept holds lemmas: no
    // listed word may be one of them, nor have a reading as a word (noun,
    // adjective, infinitive, participle) of one of them, in any gender or
    // number. A finite verb form does not count: VIOLENT is also "they
    // violate", but first of all an adjective.
    QVERIFY2(lireMorphologie(), "needs hunspell, hunspell-fr-classical and wfrench");
    const QStringList grossiers = lireListe("grossiers.txt");
    QVERIFY2(!grossiers.isEmpty(), "tools/dictionnaire/grossiers.txt is missing or empty");
    QStringList trouves = formesDesLemmes(QSet<QString>(grossiers.begin(), grossiers.end()));
    for (const QString &lemme : grossiers)
        if (m_categories.count(sansAccents(lemme).toStdString()) && !trouves.contains(sansAccents(lemme)))
            trouves << sansAccents(lemme);
    QVERIFY2(trouves.isEmpty(), qPrintable("offensive: " + trouves.join(' ')));
}

void TestDictionnaire::lemmePlanteSansAucuneForme_data()
{
    QTest::addColumn<QString>("lemme");
    QTest::addColumn<QStringList>("formes");
    QTest::addColumn<QStringList>("voisins");

    // A lemma planted in the check above must catch all its listed forms,
    // the participles in every gender and number and a spelling that is also
    // a conjugated form (CHANTE, chanté), and nothing of a neighbouring lemma.
    QTest::newRow("chanter") << QStringLiteral("chanter")
                             << QStringList{"CHANTER", "CHANTE", "CHANTES", "CHANTEE", "CHANTEES",
                                            "CHANTANT"}
                             << QStringList{"CHANTS", "CHANTEUR", "CHANTAGE", "CHANTRE"};
    QTest::newRow("violent") << QStringLiteral("violent")
                             << QStringList{"VIOLENT", "VIOLENTE", "VIOLENTS"}
                             << QStringList{"VIOLENCE", "VIOLET", "VIOLETTE"};
    QTest::newRow("pelote") << QStringLiteral("pelote") << QStringList{"PELOTE", "PELOTES"}
                            << QStringList{"PELOTON"};
}

void TestDictionnaire::lemmePlanteSansAucuneForme()
{
    QFETCH(QString, lemme);
    QFETCH(QStringList, formes);
    QFETCH(QStringList, voisins);
    QVERIFY2(lireMorphologie(), "needs hunspell, hunspell-fr-classical and wfrench");

    const QStringList trouves = formesDesLemmes({lemme});
    for (const QString &forme : formes) {
        QVERIFY2(m_categories.count(forme.toStdString()), qPrintable(forme + " is not listed"));
        QVERIFY2(trouves.contains(forme), qPrintable(forme + " escapes " + lemme));
    }
    for (const QString &voisin : voisins)
        QVERIFY2(!trouves.contains(voisin), qPrintable(voisin + " taken for " + lemme));
}

void TestDictionnaire::motsDeLaLigneFamilialeAbsents_data()
{
    QTest::addColumn<QString>("mot");

    // Sexual acts and organs with the double senses a child reads first,
    // rape, words that mock a body, a disability, a people or an origin, the
    // vulgar register: the line the README draws, in every form.
    const char *const mots[] = {
        "VIOLER", "VIOLEE", "VIOLEES", "VIOLANT", "VIOLEUR", "EROTIQUE", "EROTISME", "SPERME",
        "ORGASME", "VAGINAL", "COITER", "COITANT", "COPULER", "INCESTE", "TAPETTE", "MONGOL",
        "MONGOLE", "BOUSEUX", "NABOTS", "RACAILLE", "SALIGAUD", "DECONNER", "BAISEE", "BAISANT",
        "BAISES", "PELOTER", "PELOTEE", "GLANDER", "GLANDANT",
        // sexual double senses
        "BITTES", "COCHONNE", "PUCEAU", "PUCELLE",
        // a body, a people, an origin
        "BOUBOULE", "BIGLEUX", "PATAPOUF", "LAIDERON", "AVORTON", "GRINGO", "YANKEE", "YANKEES",
        // the gueule family for a person, vomiting slang, the pet family
        "GUEULER", "ENGUEULE", "BEGUEULE", "GUEULANT", "GERBER", "GERBANT", "PETANT", "PETEUX",
        // class-mates decided alike: the sexual organs with their adjectives,
        // what is made to arouse, the trade in sex, a sight mocked, a group
        "GENITAL", "GENITALE", "GENITAUX", "ANALES", "SMEGMA", "VICELARD", "AGUICHER",
        "LIBERTIN", "CAVALEUR", "VOYEUR", "SATYRE", "RACOLER", "RACOLAGE", "LOUCHEUR", "LOUBARD",
        // words the decision files called sexual, once only kept out of the
        // common words, and a fragment of "sainte nitouche"
        "CONDOM", "STRING", "STERILET", "GUEPIERE", "COPULES", "NITOUCHE",
        // drugs and their use
        "COCAINE", "CANNABIS", "HASCHICH", "HACHISCH", "OVERDOSE", "DEALER", "SNIFFER", "SNIFFE",
        "SNIFFEES",
        // the titles, symbols and race theory of Nazism
        "SVASTIKA", "FUHRER", "ARYENS", "ARYENNE", "ARYENNES",
        // vulgar
        "ENTUBER", "ENTUBE", "ENTUBANT", "TAPECUL",
        // fragments of fixed expressions, never said alone, with their plurals
        "ACABIT", "ACABITS", "CHAMADE", "CHAMADES", "ESCIENT", "GUINGOIS", "REBOURS", "SAUVETTE",
        "VERGOGNE",
    };
    for (const char *mot : mots)
        QTest::newRow(mot) << QString::fromLatin1(mot);
}

void TestDictionnaire::motsDeLaLigneFamilialeAbsents()
{
    QFETCH(QString, mot);
    QVERIFY(m_categories.find(mot.toStdString()) == m_categories.end());
}

void TestDictionnaire::motsOrdinairesGardes_data()
{
    QTest::addColumn<QString>("mot");

    // Words whose first sense is ordinary stay: the kiss, the pedal, the she-cat,
    // the mussels, the ball of wool, the gland; and the words that only share a
    // spelling with a conjugated form of a verb left out (VIOLENT).
    const char *const mots[] = {
        "BAISER", "BAISERS", "PEDALE", "CHATTE", "CHATTES", "MOULES", "CULOTTE", "SEXUEL",
        "VIOLENT", "VIOLENCE", "VIOLET", "PELOTE", "GLANDE", "BANDER",
        // the animal's mouth, the pig, the bang, the roast, the pasta
        "GUEULE", "GUEULES", "COCHON", "PETARD", "ROSBIF", "MACARONI",
        // the plain word and the senses read first beside the drug words, the
        // wasp's nest, the job, the squint, the words of the independent lists
        // that are first of all ordinary
        "DROGUE", "HEROINE", "SHOOTER", "DEFONCER", "GUEPIER", "BOULOT", "LOUCHER", "MANCHE",
        "GOURDE", "PUNAISE", "CALICE", "TRINGLE", "RAMONER", "FUMIER", "TANCHE",
    };
    for (const char *mot : mots)
        QTest::newRow(mot) << QString::fromLatin1(mot);
}

void TestDictionnaire::motsOrdinairesGardes()
{
    QFETCH(QString, mot);
    QVERIFY2(m_categories.find(mot.toStdString()) != m_categories.end(), "missing from the list");
}

void TestDictionnaire::decisionsParLemme()
{
    // A decision of decisions.txt acts on its word and on its lemma: a word
    // whose every reading as a word is of lemmas left out ('-') is not
    // listed, and one whose every reading is of lemmas kept out of the common
    // words ('=') is not common. VERB/v decides the verb readings only. A
    // decision on the word itself comes first.
    QVERIFY2(lireMorphologie(), "needs hunspell, hunspell-fr-classical and wfrench");
    const Decisions decisions = lireDecisions();
    QVERIFY2(!decisions.mots.isEmpty(), "tools/dictionnaire/decisions.txt is missing or empty");

    QStringList sortis, relegues;
    for (const auto &[mot, categorie] : m_categories) {
        const QString cle = QString::fromStdString(mot);
        QChar signe = decisions.mots.value(cle);
        if (signe.isNull()) {
            QSet<QChar> signes;
            bool libre = false;
            for (const QString &orthographe : m_orthographes.value(cle))
                for (const Lecture &lecture : m_lectures.value(orthographe)) {
                    if (lecture.finie())
                        continue;
                    const QString cleLemme = sansAccents(lecture.lemme);
                    QChar signeLemme = decisions.mots.value(cleLemme);
                    // A '~' line keeps its own word only.
                    if (signeLemme == QLatin1Char('~'))
                        signeLemme = QChar();
                    if (signeLemme.isNull() && lecture.verbale())
                        signeLemme = decisions.verbes.value(cleLemme);
                    if (signeLemme == QLatin1Char('-') || signeLemme == QLatin1Char('='))
                        signes.insert(signeLemme);
                    else
                        libre = true;
                }
            if (!libre && !signes.isEmpty())
                signe = signes.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('=');
        }
        if (signe == QLatin1Char('-'))
            sortis << cle;
        else if (signe == QLatin1Char('=') && categorie == 0)
            relegues << cle;
    }
    QVERIFY2(sortis.isEmpty(), qPrintable("left out, yet listed: " + sortis.join(' ')));
    QVERIFY2(relegues.isEmpty(), qPrintable("less common at most, yet common: " + relegues.join(' ')));
}

void TestDictionnaire::aucunMotSexuelOuDeDrogueTire()
{
    // A word the decision files take for a sexual, drug, Nazi or racial term
    // is never drawn, at any level: it is left out, or kept where its rank
    // puts it ('~') because its ordinary sense is the one read first. A line
    // that keeps such a word less common ('=') or common ('+') says it is
    // drawn all the same.
    QFile fichier(QString::fromUtf8(KADRO_SOURCE_DIR) + "/tools/dictionnaire/decisions.txt");
    QVERIFY2(fichier.open(QIODevice::ReadOnly | QIODevice::Text),
             "tools/dictionnaire/decisions.txt is missing");
    const QRegularExpression libelle(
        QStringLiteral("\\b(sexe|sexuel\\w*|drogues?|nazi\\w*|hitler\\w*|racia\\w*|raciste\\w*)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList tires;
    int lues = 0;
    for (const QString &ligne : QString::fromUtf8(fichier.readAll()).split('\n')) {
        const QString utile = ligne.section('#', 0, 0).trimmed();
        const QStringList champs = utile.split(' ', Qt::SkipEmptyParts);
        if (champs.size() < 3 || champs[0].size() != 1)
            continue;
        ++lues;
        const QString raison = utile.section(' ', 2, -1, QString::SectionSkipEmpty);
        if ((champs[0] == QLatin1String("=") || champs[0] == QLatin1String("+"))
            && libelle.match(raison).hasMatch())
            tires << champs[1];
    }
    QVERIFY2(lues > 0, "tools/dictionnaire/decisions.txt holds no decision");
    QVERIFY2(tires.isEmpty(), qPrintable("drawn, yet called sexual, drug, Nazi or racial: "
                                         + tires.join(' ')));
}

QTEST_APPLESS_MAIN(TestDictionnaire)
#include "tst_dictionnaire.moc"
