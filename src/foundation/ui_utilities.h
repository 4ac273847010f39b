#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/utilities.h"
#include "platform/canvas.h"
#include "platform/error.h"

namespace zorva {

/// General helpers for interface code, on top of those of `Utilities`.
class UIUtilities : public Utilities {
 public:
  template <class T>
  static void SwapValue(T& value1, T& value2) {
    std::swap(value1, value2);
  }

  static float EaseIn(float t) { return t * t * t; }
  static float EaseOut(float t) { return 1 - EaseIn(1 - t); }
  /// The greatest common divisor; 1 unless both are positive.
  static int GCD(int a, int b);
  static Vec2 Rotate(Vec2 v, float degrees) { return TurnAboutZ(degrees) * Vec3(v, 0); }

  /// Whether the two hold the same items in any order. Each pair that it matches leaves both lists.
  template <class T>
  static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
    if (list1.size() != list2.size()) return false;
    while (!list1.empty()) {
      const auto match = std::ranges::find(list2, list1.back());
      if (match == list2.end()) return false;
      list2.erase(match);
      list1.pop_back();
    }
    return true;
  }
  /// Removes the items for which `func` is true.
  static void Filter(auto& list, auto func) { std::erase_if(list, func); }
  template <class T, class Func>
  static auto Map(const std::vector<T>& list, Func func) {
    std::vector<std::invoke_result_t<Func, const T&>> results;
    std::ranges::transform(list, std::back_inserter(results), func);
    return results;
  }
  static void PrintList(const auto& list) {
    std::string text;
    for (std::string_view separator; const auto& item : list) {
      text += fmt::format("{}{}", std::exchange(separator, ", "), item);
    }
    Log("{}", text);
  }

  // The screen's size over the canvases' reference size.
  static float XScale();
  static float YScale();

  static Ref<Canvas> GetCanvas(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }
  /// None for an overlay canvas, or without a canvas.
  static Ref<Camera> GetCanvasCamera(const SceneObject& canvasChild);
  static void SetAlpha(Graphic& graphic, float alpha) { graphic.color.a = alpha; }
  /// Where the pivot of `from` lies in the local coordinates of `to`.
  static Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);
  static void SetLayer(SceneObject& object, int layer, bool applyToChildren = false);
  static void DestroyAllChildren(SceneObject& parent);
  static TexturePtr CreateTexture(int width, int height, Color color);

  /// Lines of fields, without any quoting.
  static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter);
  /// The first file of that name, less its extension, in the directory or else below it.
  static std::optional<std::filesystem::path> FindFile(std::string_view fileName,
                                                       const std::filesystem::path& directory);
  /// The files whose names match a pattern with "*" and "?", breadth first.
  static std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                                std::string_view searchPatter);

  /// Of the text as ASCII, in which any other character counts as "?".
  static std::string CalculateMD5Hash(std::string_view input);
  static std::string ConvertToJsonString(const auto& data, bool addQuoteEscapes = false) {
    return JsonWriter{.quote = addQuoteEscapes ? "\\\"" : "\""}.Write(data);
  }

  /// Calls a method of the phone's host activity. A desktop has none, which is an `EngineError`.
  template <class Result = void>
  static Result CallExternalAndroid(std::string_view methodname, const auto&... /*args*/) {
    throw EngineError(fmt::format("There is no host activity to call {} on.", methodname));
  }
};

}  // namespace zorva
