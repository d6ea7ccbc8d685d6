// The print preview of a report: a maximised window of its own, beside the
// window that printed, from which the user prints the report or saves it as
// a PDF (the printer "Afdrukken naar bestand (PDF)" of the print dialog).
// Its printer and page set-up dialogs open through Melding, so that over
// running work they are refused like any window that waits.
#pragma once

#include "platform/Rapport.h"

namespace Rapport {

class Afdrukvoorbeeld final : public Weergave {
public:
    void tonen(const Verzoek& verzoek, std::shared_ptr<Document> document, QWidget* eigenaar) override;
};

}  // namespace Rapport
