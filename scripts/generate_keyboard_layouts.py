#!/usr/bin/env python3
"""Generates the keyboard layout files in data/ from the xkb symbol tables.

The characters a key types without a modifier and with Shift come from xkb
(through libxkbcommon, so includes and variants resolve exactly as on the
desktop). What xkb cannot know is Windows-specific: the virtual-key code
Windows reports for each physical key (the VK_OEM_* codes differ between
layouts) and the small AltGr sets of the Windows layouts, which are narrower
than xkb's level 3. Those are the tables below. Every AltGr character is
checked against xkb's level 3 of the same key (the xkb variant that clones the
Windows layout where there is one), and the script fails on any difference,
so a typo cannot slip into a file.

Dead keys (a character that appears only with the next key) are marked with
the accented letters the Windows layout makes from them; the labels of the
keys are given in every interface language (German, English, French, Spanish,
Italian).

Usage: scripts/generate_keyboard_layouts.py [--check] [DATA_DIR]   (default: data/)
  --check   writes nothing; fails when a file in DATA_DIR differs from what it would write
"""

import ctypes
import json
import pathlib
import sys
import unicodedata

# --- libxkbcommon -----------------------------------------------------------


class _RuleNames(ctypes.Structure):
    _fields_ = [(name, ctypes.c_char_p) for name in ("rules", "model", "layout", "variant", "options")]


_xkb = ctypes.CDLL("libxkbcommon.so.0")
_xkb.xkb_context_new.restype = ctypes.c_void_p
_xkb.xkb_context_new.argtypes = [ctypes.c_int]
_xkb.xkb_keymap_new_from_names.restype = ctypes.c_void_p
_xkb.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.POINTER(_RuleNames), ctypes.c_int]
_xkb.xkb_keymap_key_by_name.restype = ctypes.c_uint32
_xkb.xkb_keymap_key_by_name.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
_xkb.xkb_keymap_key_get_syms_by_level.restype = ctypes.c_int
_xkb.xkb_keymap_key_get_syms_by_level.argtypes = [
    ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_uint32,
    ctypes.POINTER(ctypes.POINTER(ctypes.c_uint32))]
_xkb.xkb_keysym_to_utf32.restype = ctypes.c_uint32
_xkb.xkb_keysym_to_utf32.argtypes = [ctypes.c_uint32]
_xkb.xkb_keysym_get_name.restype = ctypes.c_int
_xkb.xkb_keysym_get_name.argtypes = [ctypes.c_uint32, ctypes.c_char_p, ctypes.c_size_t]

_context = _xkb.xkb_context_new(0)

# A dead key is stored with the spacing character it types before a space.
DEAD_KEY_CHARS = {
    "dead_grave": "`", "dead_acute": "\u00b4", "dead_circumflex": "^", "dead_tilde": "~",
    "dead_diaeresis": "\u00a8", "dead_cedilla": "\u00b8", "dead_abovering": "\u02da",
    "dead_macron": "\u00af", "dead_caron": "\u02c7", "dead_breve": "\u02d8",
    "dead_ogonek": "\u02db", "dead_doubleacute": "\u02dd", "dead_abovedot": "\u02d9",
}


class XkbLayout:
    def __init__(self, layout, variant):
        names = _RuleNames(b"evdev", b"pc105", layout.encode(), variant.encode(), None)
        self.keymap = _xkb.xkb_keymap_new_from_names(_context, ctypes.byref(names), 0)
        if not self.keymap:
            raise SystemExit(f"xkb has no layout {layout}({variant})")

    def typed(self, key_name, level):
        """(character, dead) of the key at a shift level (0 plain, 1 Shift, 2 AltGr); ('', False) when none."""
        keycode = _xkb.xkb_keymap_key_by_name(self.keymap, key_name.encode())
        syms = ctypes.POINTER(ctypes.c_uint32)()
        if _xkb.xkb_keymap_key_get_syms_by_level(self.keymap, keycode, 0, level, ctypes.byref(syms)) < 1:
            return "", False
        sym = syms[0]
        code = _xkb.xkb_keysym_to_utf32(sym)
        if code:
            return chr(code), False
        buffer = ctypes.create_string_buffer(64)
        _xkb.xkb_keysym_get_name(sym, buffer, len(buffer))
        char = DEAD_KEY_CHARS.get(buffer.value.decode(), "")
        return char, bool(char)

    def char(self, key_name, level):
        return self.typed(key_name, level)[0]


# What a dead key of the Windows layouts makes with the letter typed after it (after a
# Space it types its own character): the letters of its table, by the combining accent.
DEAD_KEY_LETTERS = {
    "^": ("\u0302", "aeiouAEIOU"), "\u00b4": ("\u0301", "aeiouyAEIOUY"), "`": ("\u0300", "aeiouAEIOU"),
    "\u00a8": ("\u0308", "aeiouyAEIOU"), "~": ("\u0303", "anoANO"),
}


def accented_letters(dead_char, where, problems):
    if dead_char not in DEAD_KEY_LETTERS:
        problems.append(f"{where}: no letters for the dead key {dead_char!r}")
        return ""
    accent, letters = DEAD_KEY_LETTERS[dead_char]
    return "".join(unicodedata.normalize("NFC", letter + accent) for letter in letters)


# --- Physical keys ----------------------------------------------------------

# The character block, row by row, by xkb key name, with the HID usage of the
# position. The ISO key beside Enter is "Non-US # and ~" (0x32); on the ANSI
# board the same position is "\ and |" (0x31).
CHARACTER_KEYS = [
    ("TLDE", 0x35),
    ("AE01", 0x1E), ("AE02", 0x1F), ("AE03", 0x20), ("AE04", 0x21), ("AE05", 0x22),
    ("AE06", 0x23), ("AE07", 0x24), ("AE08", 0x25), ("AE09", 0x26), ("AE10", 0x27),
    ("AE11", 0x2D), ("AE12", 0x2E),
    ("AD01", 0x14), ("AD02", 0x1A), ("AD03", 0x08), ("AD04", 0x15), ("AD05", 0x17),
    ("AD06", 0x1C), ("AD07", 0x18), ("AD08", 0x0C), ("AD09", 0x12), ("AD10", 0x13),
    ("AD11", 0x2F), ("AD12", 0x30),
    ("BKSL", None),
    ("AC01", 0x04), ("AC02", 0x16), ("AC03", 0x07), ("AC04", 0x09), ("AC05", 0x0A),
    ("AC06", 0x0B), ("AC07", 0x0D), ("AC08", 0x0E), ("AC09", 0x0F), ("AC10", 0x33),
    ("AC11", 0x34),
    ("LSGT", 0x64),
    ("AB01", 0x1D), ("AB02", 0x1B), ("AB03", 0x06), ("AB04", 0x19), ("AB05", 0x05),
    ("AB06", 0x11), ("AB07", 0x10), ("AB08", 0x36), ("AB09", 0x37), ("AB10", 0x38),
    ("SPCE", 0x2C),
]
DIGIT_ROW = ["AE01", "AE02", "AE03", "AE04", "AE05", "AE06", "AE07", "AE08", "AE09", "AE10"]

VK_OEM_1, VK_OEM_PLUS, VK_OEM_COMMA, VK_OEM_MINUS, VK_OEM_PERIOD, VK_OEM_2, VK_OEM_3 = (
    0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0)
VK_OEM_4, VK_OEM_5, VK_OEM_6, VK_OEM_7, VK_OEM_8, VK_OEM_102 = 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE2


LANGUAGES = ("de", "en", "fr", "es", "it")


def named(vk, hid, labels, **extra):
    """A key with its labels: one text for every language, or a tuple in the order of LANGUAGES."""
    if isinstance(labels, str):
        labels = (labels,) * len(LANGUAGES)
    return dict(vk=vk, hid=hid, labels=dict(zip(LANGUAGES, labels)), **extra)


# Keys that type no character, or the same character on every layout, in the
# order they appear in the file around the character block. Labels in the order
# German, English, French, Spanish, Italian.
FUNCTION_ROW = [named(0x1B, 0x29, ("Esc", "Esc", "Échap", "Esc", "Esc"))] + [
    named(0x70 + i, 0x3A + i, f"F{i + 1}") for i in range(12)]
EDITING_KEYS = {
    "BKSP": named(0x08, 0x2A, ("Rücktaste", "Backspace", "Retour arrière", "Retroceso", "Backspace")),
    "TAB": named(0x09, 0x2B, "Tab"),
    "CAPS": named(0x14, 0x39, ("Feststelltaste", "Caps Lock", "Verr. maj.", "Bloq Mayús", "Bloc Maiusc")),
    "RTRN": named(0x0D, 0x28, ("Eingabe", "Enter", "Entrée", "Intro", "Invio")),
}
MODIFIERS_LEFT = [
    named(0xA0, 0xE1, ("Umschalt links", "Left Shift", "Maj gauche", "Mayús izquierda", "Maiusc sinistro"),
          modifier_bit=0x02),
]
MODIFIERS_BOTTOM = [
    named(0xA1, 0xE5, ("Umschalt rechts", "Right Shift", "Maj droite", "Mayús derecha", "Maiusc destro"),
          modifier_bit=0x20),
    named(0xA2, 0xE0, ("Strg links", "Left Ctrl", "Ctrl gauche", "Ctrl izquierda", "Ctrl sinistro"),
          modifier_bit=0x01),
    named(0x5B, 0xE3, ("Windows links", "Left Windows", "Windows gauche", "Windows izquierda", "Windows sinistro"),
          modifier_bit=0x08),
    named(0xA4, 0xE2, ("Alt", "Left Alt", "Alt", "Alt", "Alt"), modifier_bit=0x04),
]
MODIFIERS_RIGHT = [
    named(0x5C, 0xE7, ("Windows rechts", "Right Windows", "Windows droite", "Windows derecha", "Windows destro"),
          modifier_bit=0x80),
    named(0x5D, 0x65, ("Menü", "Applications", "Menu", "Menú", "Menu")),
    named(0xA3, 0xE4, ("Strg rechts", "Right Ctrl", "Ctrl droite", "Ctrl derecha", "Ctrl destro"),
          modifier_bit=0x10),
]
NAVIGATION_KEYS = [
    named(0x2C, 0x46, ("Druck", "Print Screen", "Impr. écran", "Impr Pant", "Stamp")),
    named(0x91, 0x47, ("Rollen", "Scroll Lock", "Arrêt défil.", "Bloq Despl", "Bloc Scorr")),
    named(0x13, 0x48, ("Pause", "Pause", "Pause", "Pausa", "Pausa")),
    named(0x2D, 0x49, ("Einfg", "Insert", "Inser", "Insert", "Ins")),
    named(0x24, 0x4A, ("Pos1", "Home", "Origine", "Inicio", "Home")),
    named(0x21, 0x4B, ("Bild auf", "Page Up", "Page préc.", "Re Pág", "Pag su")),
    named(0x2E, 0x4C, ("Entf", "Delete", "Suppr", "Supr", "Canc")),
    named(0x23, 0x4D, ("Ende", "End", "Fin", "Fin", "Fine")),
    named(0x22, 0x4E, ("Bild ab", "Page Down", "Page suiv.", "Av Pág", "Pag giù")),
    named(0x27, 0x4F, ("Pfeil rechts", "Right Arrow", "Flèche droite", "Flecha derecha", "Freccia destra")),
    named(0x25, 0x50, ("Pfeil links", "Left Arrow", "Flèche gauche", "Flecha izquierda", "Freccia sinistra")),
    named(0x28, 0x51, ("Pfeil unten", "Down Arrow", "Flèche bas", "Flecha abajo", "Freccia giù")),
    named(0x26, 0x52, ("Pfeil oben", "Up Arrow", "Flèche haut", "Flecha arriba", "Freccia su")),
]
SPACE_LABELS = ("Leertaste", "Space", "Espace", "Espacio", "Spazio")


def keypad_keys(decimal_char):
    keys = [
        named(0x90, 0x53, ("Num", "Num Lock", "Verr. num.", "Bloq Num", "Bloc Num")),
        named(0x6F, 0x54, "Num /", char="/"),
        named(0x6A, 0x55, "Num *", char="*"),
        named(0x6D, 0x56, "Num -", char="-"),
        named(0x6B, 0x57, "Num +", char="+"),
        # Windows reports the keypad's Enter as VK_RETURN; the main Enter comes first in the file.
        named(0x0D, 0x58, ("Num Eingabe", "Num Enter", "Num Entrée", "Num Intro", "Num Invio")),
    ]
    for digit in range(1, 10):
        keys.append(named(0x60 + digit, 0x58 + digit, f"Num {digit}", char=str(digit)))
    keys.append(named(0x60, 0x62, "Num 0", char="0"))
    keys.append(named(0x6E, 0x63, f"Num {decimal_char}", char=decimal_char))
    return keys


# --- Windows layouts --------------------------------------------------------

# Virtual-key codes of the non-letter, non-digit keys, as the Windows layout reports them.
# Letter keys report the capital of their letter; the digit row reports '0'..'9' on every layout.
VK_US = {"TLDE": VK_OEM_3, "AE11": VK_OEM_MINUS, "AE12": VK_OEM_PLUS, "AD11": VK_OEM_4,
         "AD12": VK_OEM_6, "BKSL": VK_OEM_5, "AC10": VK_OEM_1, "AC11": VK_OEM_7,
         "AB08": VK_OEM_COMMA, "AB09": VK_OEM_PERIOD, "AB10": VK_OEM_2, "SPCE": 0x20}
VK_GB = dict(VK_US, TLDE=VK_OEM_8, BKSL=VK_OEM_7, AC11=VK_OEM_3, LSGT=VK_OEM_5)
# German, Italian and Spanish share their VK assignment by position.
VK_DE = {"TLDE": VK_OEM_5, "AE11": VK_OEM_4, "AE12": VK_OEM_6, "AD11": VK_OEM_1,
         "AD12": VK_OEM_PLUS, "BKSL": VK_OEM_2, "AC10": VK_OEM_3, "AC11": VK_OEM_7,
         "LSGT": VK_OEM_102, "AB08": VK_OEM_COMMA, "AB09": VK_OEM_PERIOD, "AB10": VK_OEM_MINUS,
         "SPCE": 0x20}
VK_FR = {"TLDE": VK_OEM_7, "AE11": VK_OEM_4, "AE12": VK_OEM_PLUS, "AD11": VK_OEM_6,
         "AD12": VK_OEM_1, "BKSL": VK_OEM_5, "AC11": VK_OEM_3, "LSGT": VK_OEM_102,
         "AB07": VK_OEM_COMMA, "AB08": VK_OEM_PERIOD, "AB09": VK_OEM_2, "AB10": VK_OEM_8,
         "SPCE": 0x20}

# Labels of the right Alt key where it is AltGr.
RIGHT_ALT_GR = ("Alt Gr", "AltGr", "Alt Gr", "Alt Gr", "Alt Gr")

# Dead keys of the plain and Shift levels come from xkb, which agrees with Windows on these
# layouts; xkb's level 3 is not Windows's AltGr level, so its dead keys are listed here.
LAYOUTS = [
    dict(file="keyboard_layout_de_windows.json", xkb=("de", "basic"), iso=True, vk=VK_DE,
         altgr={"AE02": "²", "AE03": "³", "AE07": "{", "AE08": "[", "AE09": "]", "AE10": "}",
                "AE11": "\\", "AD01": "@", "AD03": "€", "AD12": "~", "AB07": "µ", "LSGT": "|"},
         decimal=",", right_alt=RIGHT_ALT_GR),
    # Windows "United Kingdom": plain grave on the key left of 1, acute vowels on AltGr.
    dict(file="keyboard_layout_en_gb_windows.json", xkb=("gb", "basic"), altgr_xkb=("gb", "extd"),
         iso=True, vk=VK_GB,
         altgr={"TLDE": "¦", "AE04": "€", "AD03": "é", "AD07": "ú", "AD08": "í", "AD09": "ó",
                "AC01": "á"},
         decimal=".", right_alt=RIGHT_ALT_GR),
    # Windows "US": an ANSI board and no AltGr level. Boards with the key left of Z have it
    # type what the backslash key types.
    dict(file="keyboard_layout_en_us_windows.json", xkb=("us", "basic"), iso=False, vk=VK_US,
         altgr={}, lsgt=("\\", "|"), decimal=".",
         right_alt=("Alt rechts", "Right Alt", "Alt droite", "Alt derecha", "Alt destro")),
    dict(file="keyboard_layout_fr_windows.json", xkb=("fr", "basic"), iso=True, vk=VK_FR,
         altgr={"AE02": "~", "AE03": "#", "AE04": "{", "AE05": "[", "AE06": "|", "AE07": "`",
                "AE08": "\\", "AE09": "^", "AE10": "@", "AE11": "]", "AE12": "}", "AD03": "€",
                "AD12": "¤"},
         # AltGr with é and è are dead keys (tilde and grave) on Windows.
         altgr_dead={"AE02", "AE07"},
         # Shift with the ² key types nothing on Windows.
         shift_overrides={"TLDE": ""},
         decimal=".", right_alt=RIGHT_ALT_GR),
    dict(file="keyboard_layout_it_windows.json", xkb=("it", "winkeys"), iso=True, vk=VK_DE,
         altgr={"AE05": "€", "AD03": "€", "AD11": "[", "AD12": "]", "AC10": "@", "AC11": "#"},
         decimal=".", right_alt=RIGHT_ALT_GR),
    dict(file="keyboard_layout_es_windows.json", xkb=("es", "winkeys"), iso=True, vk=VK_DE,
         altgr={"TLDE": "\\", "AE01": "|", "AE02": "@", "AE03": "#", "AE04": "~", "AE05": "€",
                "AE06": "¬", "AD03": "€", "AD11": "[", "AD12": "]", "AC11": "{", "BKSL": "}"},
         # AltGr with 4 is the dead tilde on Windows.
         altgr_dead={"AE04"},
         decimal=".", right_alt=RIGHT_ALT_GR),
]

def label_for(char):
    upper = char.upper()
    return upper if len(upper) == 1 else char


def character_entries(layout, problems):
    xkb = XkbLayout(*layout["xkb"])
    altgr_xkb = XkbLayout(*layout.get("altgr_xkb", layout["xkb"]))
    entries = []
    for key, hid in CHARACTER_KEYS:
        if key == "LSGT" and not layout["iso"] and "lsgt" not in layout:
            continue
        if key == "BKSL":
            hid = 0x32 if layout["iso"] else 0x31
        char, dead = xkb.typed(key, 0)
        shift_char, shift_dead = xkb.typed(key, 1)
        shift_char = layout.get("shift_overrides", {}).get(key, shift_char)
        altgr_char = layout["altgr"].get(key, "")
        if altgr_char and altgr_xkb.char(key, 2) != altgr_char:
            problems.append(f"{layout['file']} {key}: AltGr {altgr_char!r}, xkb {altgr_xkb.char(key, 2)!r}")
        if key == "LSGT" and not layout["iso"]:
            (char, shift_char), dead, shift_dead = layout["lsgt"], False, False
        if key in DIGIT_ROW:
            vk = ord("0") + (DIGIT_ROW.index(key) + 1) % 10
        elif "a" <= char <= "z":
            vk = ord(char.upper())
        elif key == "LSGT":
            # The US layout has no such key of its own; Windows reports it as VK_OEM_102 there.
            vk = layout["vk"].get(key, VK_OEM_102)
        else:
            vk = layout["vk"].get(key)
            if vk is None:
                problems.append(f"{layout['file']} {key}: no virtual-key code")
                continue
        if key == "SPCE":
            entries.append(named(vk, hid, SPACE_LABELS, char=" "))
            continue
        entry = named(vk, hid, label_for(char), char=char, shift_char=shift_char, altgr_char=altgr_char)
        where = f"{layout['file']} {key}"
        dead_levels = {"char": dead, "shift_char": shift_dead, "altgr_char": key in layout.get("altgr_dead", ())}
        entry["dead"] = {member: accented_letters(entry[member], where, problems)
                         for member, is_dead in dead_levels.items() if is_dead}
        entries.append(entry)
    return entries


# The key beside Enter is reported as usage 0x32 on ISO boards and 0x31 on ANSI boards;
# Windows types the same with either, so each layout names its key's other usage too,
# after it, so that typing a character finds the layout's own usage first.
def with_twin(entry):
    if entry["hid"] not in (0x31, 0x32):
        return [entry]
    return [entry, dict(entry, hid=0x63 - entry["hid"])]


def layout_document(layout, problems):
    characters = {entry["hid"]: entry for entry in character_entries(layout, problems)}
    row = lambda *hids: [twin for h in hids if h in characters for twin in with_twin(characters[h])]
    keys = (FUNCTION_ROW
            + row(0x35, *range(0x1E, 0x28), 0x2D, 0x2E) + [EDITING_KEYS["BKSP"], EDITING_KEYS["TAB"]]
            + row(0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C, 0x18, 0x0C, 0x12, 0x13, 0x2F, 0x30, 0x31)
            + [EDITING_KEYS["CAPS"]]
            + row(0x04, 0x16, 0x07, 0x09, 0x0A, 0x0B, 0x0D, 0x0E, 0x0F, 0x33, 0x34, 0x32)
            + [EDITING_KEYS["RTRN"]] + MODIFIERS_LEFT
            + row(0x64, 0x1D, 0x1B, 0x06, 0x19, 0x05, 0x11, 0x10, 0x36, 0x37, 0x38)
            + MODIFIERS_BOTTOM + row(0x2C)
            + [named(0xA5, 0xE6, layout["right_alt"], modifier_bit=0x40)]
            + MODIFIERS_RIGHT + NAVIGATION_KEYS + keypad_keys(layout["decimal"]))
    document = []
    for key in keys:
        entry = {"vk": key["vk"], "hid": key["hid"]}
        for member in ("char", "shift_char", "altgr_char"):
            if key.get(member):
                entry[member] = key[member]
        if key.get("dead"):
            entry["dead"] = key["dead"]
        if "modifier_bit" in key:
            entry["modifier_bit"] = key["modifier_bit"]
        entry["labels"] = key["labels"]
        document.append(entry)
    placed = {key["hid"] for key in keys}
    if any(hid not in placed for hid in characters):
        problems.append(f"{layout['file']}: a character key is missing from the file order")
    return {"key_mapping": document}


def document_text(document):
    entries = ",\n".join("    " + json.dumps(entry, ensure_ascii=False) for entry in document["key_mapping"])
    return '{\n  "key_mapping": [\n' + entries + "\n  ]\n}\n"


def main():
    arguments = sys.argv[1:]
    check = "--check" in arguments
    folders = [a for a in arguments if a != "--check"]
    data = pathlib.Path(folders[0] if folders else pathlib.Path(__file__).parent.parent / "data")
    problems = []
    documents = {layout["file"]: layout_document(layout, problems) for layout in LAYOUTS}
    if problems:
        raise SystemExit("\n".join(problems))
    if check:
        stale = [name for name, document in documents.items()
                 if not (data / name).is_file() or (data / name).read_text(encoding="utf-8") != document_text(document)]
        if stale:
            raise SystemExit("differs from the generator: " + ", ".join(stale))
        return
    data.mkdir(parents=True, exist_ok=True)
    for name, document in documents.items():
        (data / name).write_text(document_text(document), encoding="utf-8")
        print(f"{name}: {len(document['key_mapping'])} keys")


if __name__ == "__main__":
    main()
