// Any text typed as a key sequence becomes at most 32 steps of the German layout, and
// those steps read back as text; the sanitizers watch both ways.
#include "FuzzSupport.h"
#include "i18n/KeySequenceText.h"

using namespace veltramx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TKeyMappingList mapping = [] {
        fuzz::StartQt();
        TKeyMappingList list;
        list.LoadFromJSON(QStringLiteral(VELTRAMX_FUZZ_LAYOUT));
        return list;
    }();
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size).data(), static_cast<qsizetype>(size));
    TKeySequence typed;
    FromString(typed, text, mapping);
    ToString(typed, mapping);
    return 0;
}
