#pragma once
// The interface of every record read from and written to a JSON dictionary.
#include "core/util/Json.h"

class IJSONObj {
  public:
    virtual ~IJSONObj() = default;

    // The record as a JSON dictionary, one entry per member under its JSON key.
    virtual Json ToJSONObj() const = 0;
    // Fills the record; false when a required key is missing or unusable (the record is then not
    // to be used). Optional keys that are missing keep their defaults.
    virtual bool LoadFromJSONObj(const Json& objDict) = 0;
};
