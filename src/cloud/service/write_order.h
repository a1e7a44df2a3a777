#pragma once

#include "cloud/service/documents.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

// Keeps the writes of one device in order. Over a network a write may come twice, or linger in a dead connection or on
// another server until later ones have been applied. The record is in the store, so that all servers go by it.
class WriteOrder {
 public:
  static DocumentKey KeyOf(const std::string& token);

  WriteOrder(Documents& documents, const std::string& token, const WriteStamp& stamp);

  // False for a write that has been applied before. Throws a Refusal for one that a later write has overtaken.
  bool IsNew() const;
  // Once the write has been applied.
  void Record();

 private:
  Documents& documents_;
  const DocumentKey key_;
  const WriteStamp& stamp_;
  // The highest number applied in the write's run, and a bit for it and for each before it that was applied too.
  uint64_t last_ = 0;
  uint64_t applied_ = 0;
};

}  // namespace yumblet::cloud
