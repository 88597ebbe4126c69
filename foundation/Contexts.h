#pragma once

#include <QString>

// The part of the interface an onboarding record comes from. Stored as given, never redacted.
namespace Contexts {
inline const QString Folders = QStringLiteral("Folders");
inline const QString Tags = QStringLiteral("Tags");
inline const QString Properties = QStringLiteral("Properties");
inline const QString Colors = QStringLiteral("Colors");
inline const QString FilterBar = QStringLiteral("FilterBar");
inline const QString CenterView = QStringLiteral("CenterView");
inline const QString Action = QStringLiteral("Action");
inline const QString Application = QStringLiteral("Application");
inline const QString Metrics = QStringLiteral("Metrics");
} // namespace Contexts
