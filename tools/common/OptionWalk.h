#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tools {

enum class OptionOutcome { Taken, BadValue, Unknown };

// Walks a tool's command line: an argument that `flag` takes stands alone (a switch such as
// --help); any other is an option name followed by its value, handed to `option`. False, with
// `error` set ("--port needs a value", "unknown option --x", "unknown argument x", "bad value for
// --port: 70000"), at the first argument that does not fit.
inline bool WalkOptions(const std::vector<std::string>& arguments, const std::function<bool(const std::string&)>& flag,
                        const std::function<OptionOutcome(const std::string&, const std::string&)>& option,
                        std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (flag(name)) {
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = name.starts_with("--") ? name + " needs a value" : "unknown argument " + name;
            return false;
        }
        const std::string& value = arguments[++i];
        switch (option(name, value)) {
        case OptionOutcome::Taken:
            break;
        case OptionOutcome::Unknown:
            error = name.starts_with("--") ? "unknown option " + name : "unknown argument " + name;
            return false;
        case OptionOutcome::BadValue:
            error = "bad value for " + name + ": " + value;
            return false;
        }
    }
    return true;
}

} // namespace Tools
