// Any bytes as the settings document, the consumer key catalogue or a keyboard layout file
// (the first byte chooses) end in a loaded state or a clean EDataFileError.
#include "FuzzSupport.h"
#include "i18n/I18nManager.h"
#include "i18n/KeyMapping.h"

using namespace veltramx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::StartQt();
    const fuzz::TScratchFolder folder;
    const QString path = QString::fromStdString(folder.Write("input.json", fuzz::Bytes(data + 1, size - 1)).string());
    static TI18nManager i18n;
    TKeyMappingList mapping;
    try {
        switch (data[0] % 3) {
        case 0: i18n.LoadSettings(path); break;
        case 1:
            i18n.SetConsumerKeysFile(path);
            i18n.ApplyConsumerLabels();
            break;
        case 2: mapping.LoadFromJSON(path); break;
        }
    } catch (const EDataFileError&) {}
    return 0;
}
