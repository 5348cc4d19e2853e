/*
 * Builds the shared do-nothing action on the first call; later calls return the same object.
 */
#include "utilities/behaviours/CustomSearchBehaviourAbstract.h"

namespace Common::Behaviours {

const CustomSearchAction& EmptyCustomSearchAction() {
    static const CustomSearchAction empty = CustomSearchAction::FromLambda([] {});
    return empty;
}

} // namespace Common::Behaviours
