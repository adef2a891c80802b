// Faults the virtual adapter can be told to show, for tests of the
// configurator's error handling.
//
// A fault is written NAME[@COMMAND][=VALUE][#COUNT]:
//   @COMMAND  only replies to that command word (e.g. @GETPROFSET, without "*")
//   =VALUE    the fault's number (see below); each has a default
//   #COUNT    only the next COUNT matching replies, then the fault is gone
// Names:
//   silence          no reply at all
//   slow=MS          reply after MS ms (500)
//   garbage=N        N stray bytes before the reply's start token (16)
//   split=MS         start token sent in two writes, MS ms apart (30)
//   truncate         reply cut off before its end (no end token)
//   wrong-end        "*ENX" instead of "*END"
//   bad-json         SYSINFO body that is not JSON
//   bad-length=N     profile-set reply declares length N (4097) with N filler bytes
//   nvs-error=CODE   NVSINFO answers with the error form E<hex CODE> (5)
//   unplug=MS        half of the reply, then the port vanishes MS ms later (100)
//   store-different  a written profile set is stored with a changed name
//   store-extra=N    a written profile set is stored with N zero bytes more at its end (8)
//   unplug-write=N   the port vanishes after N bytes of a profile-set image the host
//                    writes (100); the rest of the write is lost, as in a real unplug
//   stall=MS         after the command the adapter takes no input for MS ms (0: until
//                    the fault is cleared); what the host sends meanwhile waits
//   gap=MS           the parts of a reply arrive MS ms apart (1000): the start token
//                    with the length, the image, the end token of a profile set; the
//                    start marker, the document, the end marker of the system information
//   ignore           the command is taken and nothing happens (e.g. ignore@APP_RESTART:
//                    an adapter that does not restart)
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veltramx::sim {

struct TFault {
    std::string Name;
    std::string Command;  // empty: every command
    int Value = 0;
    int Remaining = -1;  // -1: until cleared
};

// Parses one fault description; nothing when the name is unknown or the text malformed.
std::optional<TFault> ParseFault(const std::string& spec);

class TFaultSet {
public:
    void Add(const TFault& fault);
    // Clears every fault, or those of one name.
    void Clear(const std::string& name = {});

    // The fault of that name that applies to a reply to command, used up by
    // one if it has a count. Call once per reply and fault name.
    std::optional<TFault> Take(const std::string& name, const std::string& command);

    std::string Describe() const;

private:
    std::vector<TFault> FFaults;
};

}  // namespace veltramx::sim
