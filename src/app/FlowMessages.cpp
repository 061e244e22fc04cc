#include "app/FlowMessages.h"

namespace veltrax {
namespace {

constexpr const char* kEndRefusedText =
    "The mouse did not confirm the end of the transfer; it may not have taken the image.";

Message Said(std::string_view id, const TextTable& texts, MessageStyle style = MessageStyle::Dialog) {
  return {std::string(id), texts.Text(id), style};
}

}  // namespace

std::string WaitingText(const TextTable& texts, const std::string& why) {
  std::string text = texts.Text("Str100") + "\r\r" + texts.Text("Str101");
  if (why.empty()) return text;
  while (!text.empty() && text.back() == '\r') text.pop_back();
  return text + "\n\n" + why;
}

std::optional<Message> ReadMessage(ReadOutcome outcome, const TextTable& texts) {
  switch (outcome) {
    case ReadOutcome::WrongModel:
      return Said("Str020", texts, MessageStyle::SystemBox);
    case ReadOutcome::IdentityRejected:
      return Said("Str107", texts, MessageStyle::SystemBox);
    case ReadOutcome::ReadFailed:
      return Said("Str109", texts);
    case ReadOutcome::Unplugged:
      return Message{"Str100", WaitingText(texts), MessageStyle::Dialog};
    case ReadOutcome::NoAnswer:
    case ReadOutcome::NoMarker:
    case ReadOutcome::Read:
      break;
  }
  return std::nullopt;
}

Message NotBackedUpMessage(const std::string& why) {
  return {"", why + "\nNothing was written, so that what the mouse holds is not lost.", MessageStyle::Dialog};
}

std::optional<Message> WriteMessage(WriteOutcome outcome, const TextTable& texts) {
  switch (outcome) {
    case WriteOutcome::Unplugged:
      return Message{"Str100", WaitingText(texts), MessageStyle::Dialog};
    case WriteOutcome::EndRefused:
      return Message{"Str109", texts.Text("Str109") + "\n" + kEndRefusedText, MessageStyle::Dialog};
    case WriteOutcome::GateFailed:
    case WriteOutcome::WriteRefused:
    case WriteOutcome::Unverified:
      return Said("Str109", texts);
    case WriteOutcome::Verified:
    case WriteOutcome::NoDevice:
    case WriteOutcome::NotBackedUp:
      break;
  }
  return std::nullopt;
}

}  // namespace veltrax
