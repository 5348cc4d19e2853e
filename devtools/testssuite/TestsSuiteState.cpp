#include "devtools/testssuite/TestsSuiteState.h"

namespace Common::Utils::TestsSuite {

void TestsSuiteState::StartState(std::shared_ptr<Common::Managers::States::StartParameter>) {}
void TestsSuiteState::UpdateState() {}
void TestsSuiteState::FreezeState() {}
void TestsSuiteState::UnfreezeState() {}
void TestsSuiteState::FinishState() {}

} // namespace Common::Utils::TestsSuite
