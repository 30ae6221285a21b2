#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/guide/script/abstract_guide_command.h"
#include "framework/guide/script/trigger.h"

namespace Torvik {

using TriggerList = std::vector<std::unique_ptr<ITrigger>>;
using CommandList = std::vector<std::unique_ptr<AbstractGuideCommand>>;

/// Turns the texts of the guide tables into objects. Nothing is trimmed, and letter case counts.
///
///     CommonParam   UINodeFinder:GamingPanel,AddTrain;0.5
///     Command       HighlightUICommand:#0;ButtonCommand:#0;DelayCommand:#1
///
/// An entry with an unknown name is left out, with an error. One whose parameters are refused is logged and stays in
/// its place, as a command that does nothing, a trigger that is never ready, or a common entry that is null.
namespace GuideConfigParamProcess {

/// Splits at ",", and puts the common entry N in the place of "#N". Without a common list all parts stay texts.
Args ProcessParam(std::string_view paramMsg, const std::optional<Args>& commonParams);

// Each call makes common entries of its own.
TriggerList LoadTriggers(std::string_view text, const std::optional<std::string>& commonParam);
CommandList LoadCommands(std::string_view text, const std::optional<std::string>& commonParam);

}  // namespace GuideConfigParamProcess

}  // namespace Torvik
