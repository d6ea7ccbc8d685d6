/*
 * Builds the shared top of a journal edit form into the caller's vertical layout, with the toolbar
 * first and the heading below it, and hands both widgets back through the reference parameters.
 */
#include "journals/common/Bewerkingskop.h"

#include "platform/Formulier.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace Dagboek {

void Bewerkingskop_Maken(QWidget* form, QVBoxLayout* indeling, const Bewerkingsknoppen& knoppen, qreal punten,
                         Werkbalk*& Toolbar1, QLabel*& lblKop)
{
    Toolbar1 = new Werkbalk(form);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // Each icon comes from the desktop theme, with the style's standard icon when the theme has
    // none.
    const auto beeld = [form](const char* thema, QStyle::StandardPixmap standaard) {
        return QIcon::fromTheme(QLatin1String(thema), form->style()->standardIcon(standaard));
    };
    Toolbar1->Knop(QStringLiteral("OpslaanSluiten"), knoppen.OpslaanSluiten,
                   beeld("document-save", QStyle::SP_DialogSaveButton));
    if (!knoppen.OpslaanNieuw.isEmpty())
        Toolbar1->Knop(QStringLiteral("OpslaanNieuw"), knoppen.OpslaanNieuw, beeld("document-new", QStyle::SP_FileIcon))
            ->setVisible(false);
    Toolbar1->Knop(QStringLiteral("Annuleren"), knoppen.Annuleren, beeld("window-close", QStyle::SP_DialogCloseButton));
    Toolbar1->Scheiding();
    Toolbar1->Knop(QStringLiteral("Vorige"), knoppen.Vorige, beeld("go-previous", QStyle::SP_ArrowLeft));
    Toolbar1->Knop(QStringLiteral("Volgende"), knoppen.Volgende, beeld("go-next", QStyle::SP_ArrowRight));
    indeling->addWidget(Toolbar1);

    lblKop = new QLabel(form);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(punten);
    letter.setBold(true);
    lblKop->setFont(letter);
    // These margins keep the heading off the window edge, as in the overview's heading.
    lblKop->setContentsMargins(8, 4, 8, 4);
    indeling->addWidget(lblKop);
}

}  // namespace Dagboek
