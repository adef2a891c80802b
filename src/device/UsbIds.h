// The adapter's USB identity, the one place it is written down: vendor 1F26, product 8015
// while the application runs, 8016 while its bootloader does. The port search, the hot-plug
// watch, the command line, the maintenance flows and the virtual adapter all use these.
#pragma once

#include <cstdint>

// Text forms as the port search and the messages show them (upper-case hex). Macros, so
// that they join string literals such as a command's help text.
#define VELTRAMX_USB_VENDOR_TEXT "1F26"
#define VELTRAMX_USB_APPLICATION_TEXT "8015"
#define VELTRAMX_USB_BOOTLOADER_TEXT "8016"

namespace veltramx::usb {

constexpr std::uint16_t VendorId = 0x1F26;
constexpr std::uint16_t ApplicationProductId = 0x8015;
constexpr std::uint16_t BootloaderProductId = 0x8016;

constexpr const char* VendorText = VELTRAMX_USB_VENDOR_TEXT;
constexpr const char* ApplicationText = VELTRAMX_USB_APPLICATION_TEXT;
constexpr const char* BootloaderText = VELTRAMX_USB_BOOTLOADER_TEXT;

}  // namespace veltramx::usb
