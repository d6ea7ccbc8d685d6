/*
 * Fills a period combo box from one named list of tblLijst and completes, highlights and resolves
 * what the user types into it. Vullen must run first: Aanvullen and Kiezen look up matching rows
 * by query and then find the box entry whose item data equals the row's WaardeNum, so the box has
 * to hold the entries of the same list. Beginnend_Met is the one query both of them share.
 */
#include "shell/Periodekeuze.h"

#include "core/Init.h"
#include "core/Utility.h"
#include "platform/Database.h"
#include "platform/controls/Keuzelijst.h"
#include "shell/Vooruitzienveld.h"

#include <QList>
#include <QPair>

#include <optional>

namespace Periodekeuze {

namespace {

// The rows whose description begins with the text, in WaardeNum order.
QList<QPair<QString, int>> Beginnend_Met(const QString& lijstnaam, const QString& begin)
{
    // The ESCAPE clause makes a backslash in the pattern from Vooruitzienveld::Begint_Met escape
    // the character after it, so the query honours whatever escaping that helper does.
    QSqlQuery rij = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Omschrijving, WaardeNum FROM tblLijst WHERE Naam = ? AND Omschrijving LIKE ? "
                       "ESCAPE '\\' ORDER BY WaardeNum"),
        {lijstnaam, Vooruitzienveld::Begint_Met(begin)});
    QList<QPair<QString, int>> uit;
    while (rij.next())
        uit.append({rij.value(0).toString(), rij.value(1).toInt()});
    return uit;
}

}  // namespace

void Vullen(Keuzelijst* box, const QString& lijstnaam)
{
    // Cleared first, so that filling the box again, or with another list, replaces the entries
    // instead of adding to them.
    box->Clear();
    QSqlQuery rij = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Omschrijving, WaardeNum FROM tblLijst WHERE Naam = ? ORDER BY WaardeNum"), {lijstnaam});
    while (rij.next())
        box->AddItem(rij.value(0).toString(), rij.value(1).toInt());
}

void Voorstellen(Keuzelijst* box, int index)
{
    // The dialog's own handling of the pick (the completion) puts the caret
    // at the end; the highlight comes after it.
    box->Zet_ListIndex(index);
    box->Zet_SelStart(0);
    box->Zet_SelLength(int(box->Tekst().length()));
}

// Example: with the text "Kw" and first match "Kwartaal 1" (10 characters), typing gives SelStart
// 2 and SelLength 8, which highlights "artaal 1"; a pick gives SelStart 10 and SelLength 0.
void Aanvullen(Keuzelijst* box, const QString& lijstnaam, bool wijziging)
{
    const QString getypt = box->Tekst();
    const auto rijen = Beginnend_Met(lijstnaam, getypt);
    // When no row matches, the typed text and its selection are left exactly as they were.
    if (rijen.isEmpty())
        return;
    box->Zet_ListIndex(Utility::Zoek_Index_ItemData(box, rijen.first().second));
    // Read after the selection, because the selected entry's text has replaced the typed text.
    const int lengte = box->Tekst().length();
    box->Zet_SelStart(wijziging ? getypt.length() : lengte);
    box->Zet_SelLength(wijziging ? lengte - getypt.length() : 0);
}

bool Kiezen(Keuzelijst* box, const QString& lijstnaam)
{
    const QString getypt = box->Tekst();
    // Only typed text with no entry selected is resolved; an empty box, or one whose entry is
    // already selected, is simply reported.
    if (!getypt.isEmpty() && box->ListIndex() < 0) {
        const auto rijen = Beginnend_Met(lijstnaam, getypt);
        std::optional<int> waarde;
        // When several rows begin with the text and none equals it (letter case ignored), waarde
        // stays empty, nothing is selected and the result is false.
        if (rijen.size() == 1)
            waarde = rijen.first().second;
        // A whole description wins over the longer ones it begins.
        for (const auto& rij : rijen)
            if (rij.first.compare(getypt, Qt::CaseInsensitive) == 0)
                waarde = rij.second;
        if (waarde)
            box->Zet_ListIndex(Utility::Zoek_Index_ItemData(box, *waarde));
    }
    return box->ListIndex() >= 0;
}

}  // namespace Periodekeuze
