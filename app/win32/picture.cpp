#include "app/win32/picture.h"

#include <wincodec.h>

#include "app/win32/com_apartment.h"
#include "app/win32/dib_section.h"

namespace rescalc::win32 {
Picture::~Picture() {
  Join();
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  if (decoded_ != nullptr) CloseHandle(decoded_);
}

void Picture::StartLoading(HINSTANCE instance, int resource_id) noexcept {
  Join();
  instance_ = instance;
  resource_id_ = resource_id;
  if (decoded_ == nullptr) {
    decoded_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  } else {
    ResetEvent(decoded_);
  }
  waiting_ = true;
  if (decoded_ != nullptr) {
    worker_ = CreateThread(nullptr, 0, &Picture::DecodeOnWorker, this, 0, nullptr);
  }
  if (worker_ == nullptr) DecodeOnWorker(this);  // no thread: decode here and now
}

bool Picture::Wait() noexcept {
  if (waiting_) {
    if (worker_ != nullptr) WaitForSingleObject(decoded_, INFINITE);
    waiting_ = false;
  }
  return bitmap_ != nullptr;
}

void Picture::Join() noexcept {
  if (worker_ != nullptr) {
    WaitForSingleObject(worker_, INFINITE);
    CloseHandle(worker_);
    worker_ = nullptr;
  }
  waiting_ = false;
}

DWORD WINAPI Picture::DecodeOnWorker(void* picture) noexcept {
  auto* const self = static_cast<Picture*>(picture);
  const ComApartment com(COINIT_MULTITHREADED);
  const InProcessServer codecs(L"windowscodecs.dll");
  const bool decoded = com.ok() && self->Decode(codecs);
  // The window's thread goes on with the picture while the decoder unloads
  // (the loader's lock held for a few milliseconds), and the worker touches
  // nothing of `self` after this.
  if (self->decoded_ != nullptr) SetEvent(self->decoded_);
  return decoded ? 0 : 1;
}

bool Picture::Decode(const InProcessServer& codecs) noexcept {
  const HRSRC resource = FindResourceW(instance_, MAKEINTRESOURCEW(resource_id_), RT_RCDATA);
  if (resource == nullptr) return false;
  const HGLOBAL loaded = LoadResource(instance_, resource);
  const DWORD size = SizeofResource(instance_, resource);
  void* const data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr || size == 0) return false;

  ComRef<IWICImagingFactory> factory;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  UINT columns = 0;
  UINT rows = 0;
  if (FAILED(codecs.CreateInstance(CLSID_WICImagingFactory, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(factory.Out()))) ||
      FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(data), size)) ||
      FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.Out())) ||
      FAILED(decoder->GetFrame(0, frame.Out())) ||
      FAILED(factory->CreateFormatConverter(converter.Out())) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&columns, &rows)) || columns == 0 || rows == 0 ||
      columns > 0x4000 || rows > 0x4000) {
    return false;
  }

  // A DIB section receives the decoded rows.
  void* bits = nullptr;
  const HBITMAP bitmap =
      CreateDibSection32(static_cast<int>(columns), static_cast<int>(rows), &bits);
  if (bitmap == nullptr) return false;
  const UINT stride = columns * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * rows, static_cast<BYTE*>(bits)))) {
    DeleteObject(bitmap);
    return false;
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  bitmap_ = bitmap;
  width_ = static_cast<int>(columns);
  height_ = static_cast<int>(rows);
  return true;
}

void Picture::Draw(HDC target, int x, int y) const noexcept {
  if (waiting_ || bitmap_ == nullptr) return;
  const HDC source = CreateCompatibleDC(target);
  if (source == nullptr) return;
  const HGDIOBJ previous = SelectObject(source, bitmap_);
  BitBlt(target, x, y, width_, height_, source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
}

}  // namespace rescalc::win32
