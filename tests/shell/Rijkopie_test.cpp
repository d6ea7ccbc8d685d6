// What a save writes of a row that changed since its form was filled.
#include "shell/Rijkopie.h"

#include <gtest/gtest.h>

namespace {

TEST(Rijkopie, SamenvoegenVeldVoorVeld)
{
    // One field: as read, as the user left it, as the row is now.
    const struct {
        const char* gelezen;
        const char* invoer;
        const char* nu;
        const char* geschreven;
        bool botsing;
    } gevallen[] = {
        {"a", "a", "a", "a", false},  // nobody changed it
        {"a", "a", "b", "b", false},  // changed meanwhile only: kept
        {"a", "b", "a", "b", false},  // changed by the user only
        {"a", "b", "b", "b", false},  // both to the same value
        {"a", "b", "c", "b", true},   // both, differently: the user decides
        {"a", "", "c", "", true},     // emptied by the user
        {"", "", "c", "c", false},    // filled meanwhile
        {"a", "A", "a", "A", false},  // a change of case is a change
    };
    for (const auto& geval : gevallen) {
        const Rijkopie::Samenvoeging samen = Rijkopie::Samenvoegen(
            {QStringLiteral("x"), QLatin1String(geval.gelezen)}, {QStringLiteral("x"), QLatin1String(geval.invoer)},
            {QStringLiteral("x"), QLatin1String(geval.nu)});
        const std::string wat = std::string(geval.gelezen) + "/" + geval.invoer + "/" + geval.nu;
        EXPECT_EQ(samen.velden, (QStringList{QStringLiteral("x"), QLatin1String(geval.geschreven)})) << wat;
        EXPECT_EQ(samen.botsingen, geval.botsing ? QList<int>{1} : QList<int>{}) << wat;
    }
}

TEST(Rijkopie, SamenvoegenVergelijktZoalsDeRijBewaart)
{
    // One field: as read, as typed, as the row would store the typed value,
    // as the row is now.
    const struct {
        const char* gelezen;
        const char* invoer;
        const char* opgeslagen;
        const char* nu;
        const char* geschreven;
        bool botsing;
    } gevallen[] = {
        {"12,00", "12", "12,00", "15,00", "15,00", false},       // the value shown, another way: untouched
        {"HUUR", "Huur nieuw", "HUUR NIEUW", "HUUR NIEUW", "Huur nieuw", false},  // the same change
        {"", "NL91ABNA0417164300", "417164300", "417164300", "NL91ABNA0417164300", false},
        {"HUUR", "Huur oud", "HUUR OUD", "HUUR NIEUW", "Huur oud", true},         // a real clash
        {"12,00", "abc", "abc", "15,00", "abc", true},           // unreadable: as typed
    };
    for (const auto& geval : gevallen) {
        const Rijkopie::Samenvoeging samen =
            Rijkopie::Samenvoegen({QLatin1String(geval.gelezen)}, {QLatin1String(geval.invoer)},
                                  {QLatin1String(geval.nu)}, {QLatin1String(geval.opgeslagen)});
        const std::string wat = std::string(geval.gelezen) + "/" + geval.invoer + "/" + geval.nu;
        EXPECT_EQ(samen.velden, QStringList{QLatin1String(geval.geschreven)}) << wat;
        EXPECT_EQ(samen.botsingen, geval.botsing ? QList<int>{0} : QList<int>{}) << wat;
    }
}

TEST(Rijkopie, VraagNoemtElkBotsendVeld)
{
    EXPECT_EQ(Rijkopie::Vraag_Botsing(QStringLiteral("De relatie Jansen"),
                                      {QStringLiteral("Nummer"), QStringLiteral("Naam"), QStringLiteral("Bank")},
                                      {QStringLiteral("1"), QStringLiteral("Jansen"), QStringLiteral("123")},
                                      {QStringLiteral("1"), QStringLiteral("Jansen BV"), QStringLiteral("")}, {1, 2}),
              QStringLiteral("De relatie Jansen is gewijzigd nadat u het scherm opende.\r\n"
                             "Naam is nu \"Jansen BV\", u gaf \"Jansen\" op.\r\n"
                             "Bank is nu \"\", u gaf \"123\" op.\r\n\r\n"
                             "Wilt u uw invoer toch opslaan?\r\nKies Nee om de nieuwe gegevens te tonen."));
}

}  // namespace
