#include "colour_palette.h"

#include "script_buffer.h"

void InsertCode(ScriptBuffer &buffer, std::u16string_view code) {
    buffer.SetSelText(code);
    buffer.SetSelLength(0);
}
