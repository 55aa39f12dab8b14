/*
 * Looks for an overlong text; replaced characters alone, or an empty list, give false.
 */
#include "unstorable_texts.h"

#include <algorithm>

namespace quillmere {

bool anyTooLong(const UnstorableTexts& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const UnstorableText& text) {
        return text.reason == UnstorableText::Reason::TooLong;
    });
}

}  // namespace quillmere
