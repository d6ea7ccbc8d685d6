// libcurl comes in on the first call, and every kind of option value and
// answer passes through the program's entry points unchanged. The transfers
// read a local file, so no server is needed.
#include "common/Nepcurl.h"
#include "common/TalloTest.h"
#include "platform/Curlbibliotheek.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <QFile>
#include <QUrl>

#include <cstdio>
#include <functional>

namespace {

bool curlGeladen()
{
    void* handvat = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handvat)
        dlclose(handvat);
    return handvat != nullptr;
}

size_t schrijven(char* data, size_t grootte, size_t aantal, void* doel)
{
    static_cast<QByteArray*>(doel)->append(data, qsizetype(grootte * aantal));
    return grootte * aantal;
}

class CurlbibliotheekTest : public TalloTest {
protected:
    // Reads a file of the test folder through libcurl with the options
    // given; the body as read.
    QByteArray lezen(const std::function<void(CURL*)>& opties, CURLcode verwacht = CURLE_OK)
    {
        const QString bestand = pad(QStringLiteral("afschrift.txt"));
        QFile file(bestand);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("abcdef");
        file.close();

        CURL* curl = curl_easy_init();
        EXPECT_NE(curl, nullptr);
        QByteArray ontvangen;
        url = QUrl::fromLocalFile(bestand).toEncoded();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, schrijven);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ontvangen);
        opties(curl);
        EXPECT_EQ(curl_easy_perform(curl), verwacht);
        curl_off_t gelezen = -1;
        EXPECT_EQ(curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &gelezen), CURLE_OK);
        EXPECT_EQ(gelezen, ontvangen.size());
        char* effectief = nullptr;
        EXPECT_EQ(curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effectief), CURLE_OK);
        EXPECT_STREQ(effectief, url.constData());
        curl_easy_cleanup(curl);
        return ontvangen;
    }

    QByteArray url;
};

// First in this file: no other test of the program has used libcurl yet.
TEST_F(CurlbibliotheekTest, KomtPasBijDeEersteAanroep)
{
    EXPECT_FALSE(curlGeladen());
    ASSERT_EQ(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
    EXPECT_TRUE(curlGeladen());
}

TEST_F(CurlbibliotheekTest, ElkeSoortWaardeKomtAan)
{
    const struct {
        const char* soort;
        std::function<void(CURL*)> opties;
        QByteArray verwacht;
    } gevallen[] = {
        {"geen", [](CURL*) {}, "abcdef"},
        {"long", [](CURL* c) { curl_easy_setopt(c, CURLOPT_RESUME_FROM, 2L); }, "cdef"},
        {"curl_off_t", [](CURL* c) { curl_easy_setopt(c, CURLOPT_RESUME_FROM_LARGE, curl_off_t(4)); }, "ef"},
        {"tekst", [](CURL* c) { curl_easy_setopt(c, CURLOPT_RANGE, "1-3"); }, "bcd"},
        {"long: zonder inhoud", [](CURL* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); }, ""},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(lezen(geval.opties), geval.verwacht) << geval.soort;
}

TEST_F(CurlbibliotheekTest, FoutenEnHerstelKomenTerug)
{
    // A function pointer of libcurl's own type: the progress callback that
    // breaks the transfer off.
    lezen(
        [](CURL* c) {
            curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION,
                             +[](void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return 1; });
        },
        CURLE_ABORTED_BY_CALLBACK);

    CURL* curl = curl_easy_init();
    ASSERT_NE(curl, nullptr);
    curl_easy_setopt(curl, CURLOPT_URL, "file:///");
    // Reset forgets the address: a transfer without one is refused.
    curl_easy_reset(curl);
    EXPECT_EQ(curl_easy_perform(curl), CURLE_URL_MALFORMAT);
    curl_easy_cleanup(curl);

    EXPECT_STREQ(curl_easy_strerror(CURLE_OK), "No error");
    EXPECT_STREQ(curl_easy_strerror(CURLE_LOGIN_DENIED), "Login denied");
}

TEST_F(CurlbibliotheekTest, LijstVanRegels)
{
    curl_slist* lijst = nullptr;
    for (const char* regel : {"To: <a@voorbeeld.nl>", "From: <b@voorbeeld.nl>"})
        lijst = curl_slist_append(lijst, regel);
    ASSERT_NE(lijst, nullptr);
    EXPECT_STREQ(lijst->data, "To: <a@voorbeeld.nl>");
    ASSERT_NE(lijst->next, nullptr);
    EXPECT_STREQ(lijst->next->data, "From: <b@voorbeeld.nl>");
    EXPECT_EQ(lijst->next->next, nullptr);
    curl_slist_free_all(lijst);
}

TEST(Curlbibliotheek, AlleenEenVersieMetAllesWatHetProgrammaGebruikt)
{
    const struct {
        unsigned versie;
        const char* reden;
    } gevallen[] = {
        {0x073700, ""},
        {0x075801, ""},
        {0x073600,
         "De bibliotheek libcurl op deze computer (versie 7.54.0) is te oud; versie 7.55.0 of nieuwer is nodig om "
         "bestanden en e-mail veilig te versturen en op te halen."},
        // Before the progress callback of the stall rule and Afbreken.
        {0x071f00,
         "De bibliotheek libcurl op deze computer (versie 7.31.0) is te oud; versie 7.55.0 of nieuwer is nodig om "
         "bestanden en e-mail veilig te versturen en op te halen."},
        {0,
         "De bibliotheek libcurl op deze computer (versie onbekend) is te oud; versie 7.55.0 of nieuwer is nodig om "
         "bestanden en e-mail veilig te versturen en op te halen."},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Curlbibliotheek::Versie_Reden(g.versie), QString::fromUtf8(g.reden)) << std::hex << g.versie;
    // The library of this machine is recent enough.
    EXPECT_EQ(Curlbibliotheek::Fout(), QString());
}

// Run in a child whose libcurl is the stand-in (see the test below): the
// loader refuses the library once, and every entry point then fails
// without touching it.
TEST_F(CurlbibliotheekTest, InEenKindMetNepcurl)
{
    if (Nepcurl_Gedrag().isEmpty())
        GTEST_SKIP() << "alleen in een kind met de nagemaakte libcurl";
    EXPECT_EQ(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_FAILED_INIT);
    EXPECT_EQ(curl_easy_init(), nullptr);
    EXPECT_EQ(curl_easy_setopt(nullptr, CURLOPT_NOPROGRESS, 0L), CURLE_FAILED_INIT);
    EXPECT_EQ(curl_easy_perform(nullptr), CURLE_FAILED_INIT);
    const QString fout = Curlbibliotheek::Fout();
    EXPECT_EQ(QString::fromUtf8(curl_easy_strerror(CURLE_OK)), fout);
    std::printf("MELDING: %s\n", fout.toUtf8().constData());
}

TEST(Curlbibliotheek, EenTeOudeBibliotheekWordtBijHetLadenGeweigerd)
{
    QString uitvoer;
    EXPECT_TRUE(Met_Nepcurl(QStringLiteral("CurlbibliotheekTest.InEenKindMetNepcurl"), QStringLiteral("versie=0x073600"),
                            uitvoer))
        << uitvoer.toStdString();
    EXPECT_TRUE(uitvoer.contains(QStringLiteral("MELDING: De bibliotheek libcurl op deze computer (versie 7.54.0) is "
                                                "te oud; versie 7.55.0 of nieuwer is nodig om bestanden en e-mail "
                                                "veilig te versturen en op te halen.\n")))
        << uitvoer.toStdString();
}

}  // namespace
