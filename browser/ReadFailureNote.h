#pragma once

#include "catalog/IFile.h"

#include <QCoreApplication>
#include <QString>

// What the user is told of a design that could not be read, under its tile's name and in its
// properties alike: the reason the preview cache keeps while the error tile stands for it.
class ReadFailureNote
{
    Q_DECLARE_TR_FUNCTIONS(ReadFailureNote)

public:
    // "Cannot be read: " and the reason; empty when the design was read, or the reason is not
    // known.
    static QString of(const IFilePtr& file);
};
