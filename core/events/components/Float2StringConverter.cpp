/*
 * Splices Mask into a format placeholder: the mask "F2" becomes "{0:F2}" and writes 1.5 as "1.50".
 */
#include "core/events/components/Float2StringConverter.h"

#include "utilities/extensions/StringExtensions.h"

std::string Float2StringConverter::ToString(const ValuePrimitive<float>& value) {
    if (Mask.empty()) {
        return Common::Utils::InvariantText(value.Value());
    }
    return StringExtensions::Formatted("{0:" + Mask + "}", value.Value());
}
