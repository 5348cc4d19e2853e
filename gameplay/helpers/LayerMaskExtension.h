#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

// Helpers over 32-bit layer masks (bit i stands for layer i). A name that names no layer counts
// as layer -1, which lands on bit 31.
namespace LayerMaskExtension {

int NamesToMask(std::initializer_list<std::string_view> names);
int Create(std::initializer_list<std::string_view> names);
int LayerNumbersToMask(std::initializer_list<int> layers);
int Create(std::initializer_list<int> layers);
int Inverse(int mask);
int AddToMask(int mask, std::initializer_list<std::string_view> names);
int RemoveFromMask(int mask, std::initializer_list<std::string_view> names);
// The names of the layers set in the mask, in layer order; unnamed layers are left out.
std::vector<std::string> MaskToNames(int mask);
std::string MaskToString(int mask, std::string_view delimiter = ", ");
bool IsInLayerMask(const Engine::GameObject& object, int mask);

} // namespace LayerMaskExtension
