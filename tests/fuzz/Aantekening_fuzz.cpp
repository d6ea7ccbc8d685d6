// The libFuzzer entry of the reader of a mark of work (what a new
// administration or a renumbering keeps beside the files it makes): any
// bytes, as a kill, a full disk or another tool may leave them, read as the
// mark of either work. A mark read as sound reads back as itself once
// written again.
//
// The reader is internal to the recovery, so this program builds the
// recovery's unit into itself.
#include "core/Onderbroken.cpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    using namespace Onderbroken;
    const QByteArray inhoud(reinterpret_cast<const char*>(data), qsizetype(grootte));
    for (const bool hernummering : {false, true}) {
        const Teken teken = tekenLezen(inhoud, hernummering);
        if (teken.beschadigd || teken.werk.isEmpty())
            continue;
        const Teken weer = tekenLezen(tekenTekst(teken), hernummering);
        if (weer.beschadigd || weer.werk != teken.werk || weer.oud != teken.oud || weer.nieuw != teken.nieuw ||
            weer.naam != teken.naam)
            std::abort();
    }
    return 0;
}
