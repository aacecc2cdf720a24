// Checks of the committed built-in dictionary (assets/mots and assets/mots.txt).
// The file is read byte by byte here rather than through the word library, so
// that a fault in the list cannot hide behind a fault in the reader.

#include <QtTest>

#include <array>
#include <cstdint>
#include <fstream>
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
    void prenomsEtNomsDeFamilleAbsents_data();
    void prenomsEtNomsDeFamilleAbsents();
    void formesConjugueesHorsDesCourants_data();
    void formesConjugueesHorsDesCourants();

private:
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

QTEST_APPLESS_MAIN(TestDictionnaire)
#include "tst_dictionnaire.moc"
