#pragma once

#include <string_view>

namespace projector::catalogue {

// Whether every start tag of a catalogue text names each of its attributes once, read from the
// text itself before it is parsed. A catalogue entry with a doubled attribute is ambiguous and the
// catalogue is refused; checking every entry of the parsed tree costs a call into the parser for
// each attribute, a good part of the parse, while the text is read by jumping from one "=" to the
// next, since only a tag with an attribute holds one.
//
// The reading is cautious: true only when no start tag anywhere names an attribute twice. It gives
// false when one does, and whenever the text holds something it does not follow: a document type
// before the first element, a comment, instruction or character data section holding a "=" after
// it, a tag it cannot read to its end, an attribute value with a ">". The entries are then checked
// in the parsed tree, which decides. The answer says nothing for a text that does not parse, nor
// for one the parser converts from another encoding.
bool startTagsNameAttributesOnce(std::string_view text);

}  // namespace projector::catalogue
