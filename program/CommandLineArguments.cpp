/*
 * Splits the text at its first comma, has AfxParseDecimal hold each number to its range, and
 * returns either the filled argument or a message that quotes the whole text, not just the bad
 * part.
 */
#include "program/CommandLineArguments.h"

#include <cstddef>

#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"

Parsed<RandomArgument> ParseRandomArgument(std::string_view text)
{
    const std::string expected = AfxTr(
        "CommandLine", "erwartet wird N oder N,SEED: N von 1 bis 65536 Schlüssel, SEED eine ganze Zahl von 0 bis 4294967295.");
    // Without a comma, substr(0, npos) below yields the whole text, so "500" is a count alone.
    const std::size_t comma = text.find(',');
    const DecimalNumber count = AfxParseDecimal(text.substr(0, comma), 1, kKeyRange);
    if (!count)
        return {std::nullopt, AfxTr("CommandLine", "%1 ist keine gültige Anzahl: %2").arg(AfxQuote(text)).arg(expected)};
    RandomArgument argument;
    argument.count = static_cast<std::uint32_t>(count.value);
    // Without a comma the seed stays empty, which a caller can tell from a given seed of 0.
    if (comma != std::string_view::npos) {
        // "5,6,7" leaves "6,7" here, which is not all digits and is refused.
        const DecimalNumber seed = AfxParseDecimal(text.substr(comma + 1), 0, 4294967295u);
        if (!seed)
            return {std::nullopt,
                    AfxTr("CommandLine", "%1 enthält keinen gültigen Startwert: %2").arg(AfxQuote(text)).arg(expected)};
        argument.seed = static_cast<std::uint32_t>(seed.value);
    }
    return {argument, {}};
}

Parsed<FillArgument> ParseFillArgument(std::string_view text)
{
    const std::string expected = AfxTr("CommandLine", "erwartet wird asc,N oder desc,N mit N von 1 bis 65535.");
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return {std::nullopt, AfxTr("CommandLine", "%1 ist keine gültige Füllung: %2").arg(AfxQuote(text)).arg(expected)};
    FillArgument argument;
    // Matched exactly and before the count: "up,0" is reported for its order.
    const std::string_view order = text.substr(0, comma);
    if (order == "asc")
        argument.order = FillOrder::Ascending;
    else if (order == "desc")
        argument.order = FillOrder::Descending;
    else
        return {std::nullopt,
                AfxTr("CommandLine", "%1 nennt keine gültige Reihenfolge: %2").arg(AfxQuote(text)).arg(expected)};
    // One less than for --random: the keys run from 1 to N, and 65535 is the largest 16-bit key.
    const DecimalNumber count = AfxParseDecimal(text.substr(comma + 1), 1, kKeyRange - 1);
    if (!count)
        return {std::nullopt, AfxTr("CommandLine", "%1 nennt keine gültige Anzahl: %2").arg(AfxQuote(text)).arg(expected)};
    argument.count = static_cast<std::uint32_t>(count.value);
    return {argument, {}};
}
